/*
 * Checks reading, writing and replacing files against real files in each test's temporary folder.
 * TMFile takes its path and mode before Open and then works at a pointer that reads, writes and
 * cuts all share. TMTempFile writes beside a target through the file OpenFile gives, and only
 * Commit puts the result under the target's name; Remove drops it instead. The later tests cover
 * what both must refuse, such as links, names that are not their own and files of a registered
 * database, and how a failure is worded. Errors arrive as EMFileError, so most checks catch it and
 * look at its text or its errno.
 */
#include "qx7files/Mfile.h"

#include "tests/support/LimitRozmiaruPlikow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ZamkiPlikow.h"
#include "vcl/core/DbFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <sstream>

namespace {

using trvtest::LimitRozmiaruPlikow;
using trvtest::ReadFile;
using trvtest::WriteFile;

class TMFileTest : public trvtest::TrvTest {};

// WriteLine ends each line with CR LF unless a second argument gives another ending; the empty one
// leaves "bez" without any. Bytes above 0x7F must come out unconverted.
TEST_F(TMFileTest, WritesBytesWithCrLf) {
  std::string path = tmp.File("out.txt");
  TMFile f;
  f.SetPath(path);
  f.SetReadOnly(false);
  f.Open();
  f.SetPointer(0);
  f.WriteLine("Zlecenia|IBM_LATIN2");
  f.WriteLine(std::string("\x9D\xA2\x64\xAB"));  // bytes already in a code page
  f.WriteLine("bez", "");
  f.Close();
  EXPECT_EQ(ReadFile(path), "Zlecenia|IBM_LATIN2\r\n\x9D\xA2\x64\xAB\r\nbez");
}

// The start is 10 + 2 + 6 + 2 = 20 bytes. "LINE" and its CR LF written at 6 move the pointer to
// 12, and SetEof cuts there, which drops "second" and leaves 12 bytes.
TEST_F(TMFileTest, OpenKeepsAnExistingFileAndSetEofCutsIt) {
  std::string path = tmp.File("keep.txt");
  WriteFile(path, "first line\r\nsecond\r\n");
  TMFile f;
  f.SetPath(path);
  f.Open();
  EXPECT_EQ(f.GetSize(), 20);
  EXPECT_EQ(f.GetPointer(), 0);
  f.SetPointer(6);
  f.WriteLine("LINE");
  f.SetEof();
  f.Close();
  EXPECT_EQ(ReadFile(path), "first LINE\r\n");

  // A scratch file emptied for reuse.
  f.Open();
  // SetEof cuts at the pointer, so the pointer has to be at 0 for the file to become empty.
  f.SetPointer(0);
  f.SetEof();
  EXPECT_EQ(f.GetSize(), 0);
  f.WriteLine("x");
  // The write left the pointer behind "x" and its line end; without going back, ReadLine would
  // find nothing.
  f.SetPointer(0);
  std::string line;
  ASSERT_TRUE(f.ReadLine(line));
  EXPECT_EQ(line, "x");
  EXPECT_FALSE(f.ReadLine(line));
}

TEST_F(TMFileTest, ReadsLinesAndBlocks) {
  std::string path = tmp.File("in.imp");
  std::string longLine(10000, 'a');
  // Mixes the line ends that ReadLine accepts: CR LF, a bare LF and the end of the file. The empty
  // second line must come back as a line, not as the end.
  WriteFile(path, "Linia: 1\r\n\r\n" + longLine + "\nkoniec");
  TMFile f;
  f.SetPath(path);
  f.SetReadOnly(true);
  f.Open();
  std::vector<std::string> lines;
  std::string line;
  while (f.ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"Linia: 1", "", longLine, "koniec"}));
  EXPECT_TRUE(f.GetEof());
  // Moving the pointer makes reading possible again after the end was reached. Four bytes from
  // offset 2 of "Linia: 1" are "nia:", which leaves the pointer at 6; the fifth byte of buf stays
  // zero and ends the string.
  f.SetPointer(2);
  char buf[5] = {};
  EXPECT_EQ(f.Read(buf, 4), 4);
  EXPECT_EQ(std::string(buf), "nia:");
  EXPECT_EQ(f.GetPointer(), 6);
}

// With a limit a line may hold at most that many bytes before its end;
// a longer one raises naming the file, however long it runs, and only the
// limit's worth of it is ever held.
TEST_F(TMFileTest, ALineOverTheLimitRaises) {
  const std::string path = tmp.File("dlugie.imp");
  // With the limit at 8 the first line passes although 10 bytes are stored for it, so the CR LF
  // does not count. The line of nine is the first over the limit.
  WriteFile(path, std::string(8, 'a') + "\r\n" + std::string(8, 'b') + "\n" + std::string(9, 'c') + "\r\nx\r\n");
  TMFile f;
  f.SetPath(path);
  f.SetReadOnly(true);
  f.Open();
  std::string line;
  ASSERT_TRUE(f.ReadLine(line, 8));
  EXPECT_EQ(line, std::string(8, 'a'));
  ASSERT_TRUE(f.ReadLine(line, 8));
  EXPECT_EQ(line, std::string(8, 'b'));
  try {
    f.ReadLine(line, 8);
    FAIL() << "no error";
  } catch (const EMLineTooLong& e) {
    EXPECT_EQ(e.Message(), "Wiersz pliku \"" + path + "\" jest dłuższy niż 8 bajtów");
    // Data is allowed to overshoot the limit by up to 4096 bytes before the error, but not by
    // more.
    EXPECT_LE(line.size(), 8u + 4096u);
  }
  const std::string endless = tmp.File("bez-konca.imp");
  // 3 MiB without a line end, read with a limit of 1 MiB: the error has to come before the whole
  // file is in memory.
  WriteFile(endless, std::string(3 << 20, 'z'));
  f.SetPath(endless);
  f.Open();
  EXPECT_THROW(f.ReadLine(line, 1 << 20), EMLineTooLong);
  EXPECT_LE(line.size(), (1u << 20) + 4096u);
}

TEST_F(TMFileTest, FailuresRaiseWithThePath) {
  struct Case {
    std::string path;
    bool readOnly;
    // Tells which step must raise: Open itself, or the WriteLine after an Open that succeeded.
    bool failsOnOpen;
  } cases[] = {
      {tmp.File("missing/dir/out.txt"), false, true},
      {tmp.File("absent.txt"), true, true},
      {"/dev/full", false, false},  // the disk is full on every write
  };
  for (const auto& c : cases) {
    TMFile f;
    f.SetPath(c.path);
    f.SetReadOnly(c.readOnly);
    try {
      f.Open();
      // Reached only when Open did not raise, so a row that expected a refusal stops the test
      // here.
      ASSERT_FALSE(c.failsOnOpen) << c.path;
      f.WriteLine("x");
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const EMFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
    }
  }
  // Writing to a file opened read-only fails too.
  std::string path = tmp.File("ro.txt");
  WriteFile(path, "abc");
  TMFile ro;
  ro.SetPath(path);
  ro.SetReadOnly(true);
  ro.Open();
  EXPECT_THROW(ro.WriteLine("x"), EMFileError);
  EXPECT_EQ(ReadFile(path), "abc");
  // A closed file raises instead of writing nowhere.
  TMFile closed;
  // This one has a path but was never opened, which must not be enough to write.
  closed.SetPath(path);
  EXPECT_THROW(closed.WriteLine("x"), EMFileError);
}

}  // namespace

namespace {

class TMFileCreation : public trvtest::TrvTest {};

// Writes "NEW" to path opened with creation; false when the open is refused.
bool WriteNew(const std::string& path, TMCreation creation) {
  TMFile f;
  f.SetPath(path);
  f.SetReadOnly(false);
  f.SetCreation(creation);
  // Only Open is inside the try. A write that fails raises out of the helper and fails the test,
  // instead of passing for a refused open.
  try {
    f.Open();
  } catch (const EMFileError&) {
    return false;
  }
  f.WriteLine("NEW", "");
  return true;
}

TEST_F(TMFileCreation, AnOverwriteLeavesNoTailAndNoWriteFollowsALink) {
  const std::string cel = tmp.File("cudzy.txt");
  // OpenOrCreate keeps what is there: "NEW" covers the first three bytes of "OLD-OLDLINE-OLDLINE"
  // and the tail remains. Replace must leave "NEW" alone, and CreateNew refuses a name that is
  // taken.
  struct Case {
    TMCreation creation;
    bool exists;            // a file of the name is there before
    bool opens;             // the open succeeds
    const char* afterward;  // the file's contents afterwards
  } cases[] = {
      {TMCreation::Replace, true, true, "NEW"},
      {TMCreation::Replace, false, true, "NEW"},
      {TMCreation::OpenOrCreate, true, true, "NEW-OLDLINE-OLDLINE"},
      {TMCreation::CreateNew, true, false, "OLD-OLDLINE-OLDLINE"},
      {TMCreation::CreateNew, false, true, "NEW"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each row gets its own number, so no row finds a file left by an earlier one.
    const std::string path = tmp.File("plik" + std::to_string(n++) + ".txt");
    if (c.exists) WriteFile(path, "OLD-OLDLINE-OLDLINE");
    EXPECT_EQ(WriteNew(path, c.creation), c.opens) << path;
    EXPECT_EQ(ReadFile(path), c.afterward) << path;

    // A link planted under the name: refused, the file it points to stays
    // as it was.
    if (c.creation == TMCreation::OpenOrCreate) continue;
    WriteFile(cel, "nie ruszać");
    const std::string link = tmp.File("link" + std::to_string(n) + ".txt");
    std::filesystem::create_symlink(cel, link);
    EXPECT_FALSE(WriteNew(link, c.creation)) << link;
    EXPECT_EQ(ReadFile(cel), "nie ruszać");
  }
  // A dangling link is not followed to create its target either.
  const std::string brak = tmp.File("brak.txt");
  std::filesystem::create_symlink(brak, tmp.File("wiszacy.txt"));
  for (TMCreation c : {TMCreation::Replace, TMCreation::CreateNew})
    EXPECT_FALSE(WriteNew(tmp.File("wiszacy.txt"), c));
  // A create that followed the dangling link would have made this file.
  EXPECT_FALSE(std::filesystem::exists(brak));
}

}  // namespace

namespace {

class TMTempFileTest : public trvtest::TrvTest {};

namespace fs = std::filesystem;

// Without replace a file under the target's name is never replaced: the
// commit fails with EEXIST and leaves both files; once the name is free it
// goes through.
TEST_F(TMTempFileTest, ACommitWithoutReplaceLeavesAFileUnderTheName) {
  const std::string cel = tmp.File("przelewy.pli");
  TMTempFile t(cel);
  t.OpenFile()->WriteLine("NOWY");
  WriteFile(cel, "innego programu");
  try {
    t.Commit(false);
    ADD_FAILURE() << "the name is taken";
  } catch (const EMFileError& e) {
    EXPECT_EQ(e.GetErrno(), EEXIST);
  }
  EXPECT_EQ(ReadFile(cel), "innego programu");
  // The failed commit keeps the finished data under the temporary name, so the same object can
  // commit again below.
  EXPECT_EQ(ReadFile(t.GetPath()), "NOWY\r\n");
  fs::rename(cel, cel + ".inny");
  t.Commit(false);
  EXPECT_EQ(ReadFile(cel), "NOWY\r\n");
  EXPECT_EQ(ReadFile(cel + ".inny"), "innego programu");
}

TEST_F(TMTempFileTest, ANewFileBesideItsTargetUnderANameOfItsOwnWithTheUsersUmask) {
  const std::string cel = tmp.File("przelewy.pli");
  WriteFile(cel, "stary");
  // The umask belongs to the whole process, so it is put back as soon as the first file is made.
  // With 027, a file asked for with 0666 gets 0640: read and write for the owner, read for the
  // group.
  const mode_t dawna = ::umask(027);
  TMTempFile a(cel);
  ::umask(dawna);
  TMTempFile b(cel);
  EXPECT_EQ(fs::path(a.GetPath()).parent_path(), fs::path(cel).parent_path());
  // rfind with position 0 finds the text only at the very start, so this means "begins with the
  // target's path and a dot".
  EXPECT_EQ(a.GetPath().rfind(cel + ".", 0), 0u) << a.GetPath();
  EXPECT_NE(a.GetPath(), b.GetPath());
  EXPECT_EQ(fs::status(a.GetPath()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
      << "a bank program reads it as the umask allows";

  a.OpenFile()->WriteLine("NOWY");
  EXPECT_EQ(ReadFile(cel), "stary") << "the target stays until the commit";
  a.Commit();
  EXPECT_EQ(ReadFile(cel), "NOWY\r\n");
  // After a commit the object goes by the target's name, no longer by the temporary one.
  EXPECT_EQ(a.GetPath(), cel);
  b.Remove();
  EXPECT_FALSE(fs::exists(b.GetPath()));
  int plikow = 0;
  // Temporary names begin with the target's name, so a leftover of either object would raise the
  // count above 1.
  for (const auto& e : fs::directory_iterator(tmp.Path()))
    plikow += e.path().filename().string().rfind("przelewy.pli", 0) == 0;
  EXPECT_EQ(plikow, 1) << "the target alone";
}

TEST_F(TMTempFileTest, ANameSwappedForALinkOrAnotherFileIsNeitherRenamedNorRemoved) {
  const std::string cel = tmp.File("przelewy.pli");
  const std::string cudzy = tmp.File("cudzy.txt");
  WriteFile(cudzy, "nie ruszać");
  // One round plants a link under the temporary name, the other an ordinary file with foreign
  // contents.
  for (bool link : {true, false}) {
    TMTempFile t(cel);
    t.OpenFile()->WriteLine("NOWY");
    // Frees the name while t still exists, so what is planted next is not the file t wrote.
    fs::remove(t.GetPath());
    if (link)
      fs::create_symlink(cudzy, t.GetPath());
    else
      WriteFile(t.GetPath(), "podrzucony");
    EXPECT_THROW(t.Commit(), EMFileError) << link;
    EXPECT_FALSE(fs::exists(cel));
    t.Remove();
    // symlink_status looks at the entry itself and does not follow a link, so this shows that
    // Remove left the planted entry in place.
    EXPECT_TRUE(fs::exists(fs::symlink_status(t.GetPath()))) << "not this file's name any more";
    EXPECT_EQ(ReadFile(cudzy), "nie ruszać");
    // Has to be done by hand, because t.Remove() leaves an entry that is not its own.
    fs::remove(t.GetPath());
  }
}

TEST_F(TMTempFileTest, AFileLeftByAKilledRunIsTakenOverOnlyWhenPlainAndFree) {
  const std::string cel = tmp.File("przelewy.pli");
  const std::string cudzy = tmp.File("cudzy.txt");
  WriteFile(cudzy, "nie ruszać");
  std::string pozostawiony;
  {
    // While trwa lives it holds its file, and a second object for the same name is refused.
    // Leaving the block ends the hold but keeps the file on disk, as a killed run would.
    TMTempFile trwa(cel);
    trwa.OpenFile()->WriteLine("110");
    pozostawiony = trwa.GetPath();
    // Still held by its writer: refused.
    EXPECT_THROW(TMTempFile(pozostawiony, cel), EMFileError);
  }
  // Its writer gone: taken over, cut and renamed.
  TMTempFile przejety(pozostawiony, cel);
  // "110" and its CR LF make 5 bytes; cutting to 3 drops the line end, so the target gets exactly
  // "110".
  EXPECT_EQ(przejety.GetSize(), 5);
  przejety.SetSize(3);
  przejety.Commit();
  EXPECT_EQ(ReadFile(cel), "110");
  // A link or a folder at the recorded name is refused.
  const std::string link = tmp.File("przelewy.pli.abcdefghijkl.tmp");
  fs::create_symlink(cudzy, link);
  EXPECT_THROW(TMTempFile(link, cel), EMFileError);
  fs::create_directory(tmp.File("przelewy.pli.katalog00000.tmp"));
  EXPECT_THROW(TMTempFile(tmp.File("przelewy.pli.katalog00000.tmp"), cel), EMFileError);
  EXPECT_EQ(ReadFile(cudzy), "nie ruszać");
  EXPECT_EQ(ReadFile(cel), "110");
}

TEST_F(TMTempFileTest, OnlyTheTargetsOwnTemporaryNameIsTakenOverAndNothingElseIsTouched) {
  const std::string cel = tmp.File("przelewy.pli");
  fs::create_directory(tmp.File("inny"));
  // An own name is the target's path, a dot, 12 lower-case letters or digits, and ".tmp". The rows
  // miss it by one character either way, by upper case, by a slash, by the extension or by the
  // folder. The path through "inny/.." leads to the same folder and is still refused, so the
  // spelling of the path counts.
  const struct {
    std::string sciezka;
    bool wlasna;
  } przypadki[] = {
      {cel + ".abcdefghij12.tmp", true},
      {tmp.File("umowa.odt"), false},
      {cel + ".tmp", false},
      {cel + ".abcdefghij1.tmp", false},
      {cel + ".abcdefghij123.tmp", false},
      {cel + ".ABCDEFGHIJ12.tmp", false},
      {cel + ".abcdefghij/2.tmp", false},
      {cel + ".abcdefghij12.txt", false},
      {tmp.File("inny/przelewy.pli.abcdefghij12.tmp"), false},
      {tmp.File("inny/../przelewy.pli.abcdefghij12.tmp"), false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.sciezka);
    EXPECT_EQ(TMTempFile::IsTempNameOf(p.sciezka, cel), p.wlasna);
    // The target's own name would be taken over, so there is no refusal to check; the name with a
    // slash lies in a folder that does not exist, so no file can be written there.
    if (p.wlasna || p.sciezka.find("abcdefghij/") != std::string::npos) continue;
    WriteFile(p.sciezka, "cudze");
    try {
      TMTempFile t(p.sciezka, cel);
      ADD_FAILURE() << "taken over";
    } catch (const EMFileError& e) {
      EXPECT_NE(std::string(e.what()).find(p.sciezka), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFile(p.sciezka), "cudze");
  }
  // An empty target owns no temporary name, however well formed the name is.
  EXPECT_FALSE(TMTempFile::IsTempNameOf(cel + ".abcdefghij12.tmp", ""));
  EXPECT_FALSE(fs::exists(cel));
}

}  // namespace

namespace {

namespace fs = std::filesystem;


class PlikiBazy : public trvtest::TrvTest {};

TEST_F(PlikiBazy, NoFileOfAnOpenDatabaseIsOpenedOrReplacedThroughTheFileLayer) {
  const std::string baza = tmp.File("x.db");
  const std::string tresc = "SQLite format 3";
  for (const char* k : {"", "-wal", "-shm"}) WriteFile(baza + k, tresc);
  // The symbolic and the hard link reach the database under names that do not resemble it, so
  // comparing path texts would not find them.
  fs::create_symlink(baza, tmp.File("dowiazanie.pli"));
  fs::create_hard_link(baza, tmp.File("twarde.pli"));
  const int fd = ::open(baza.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  // A POSIX record lock belongs to the process and the file: closing any descriptor of that file
  // drops it. If the file layer opened the database even briefly, this lock would vanish, and the
  // count after the loop shows that it did not.
  struct flock l = {};
  l.l_type = F_RDLCK;
  l.l_whence = SEEK_SET;
  l.l_len = 1;
  ASSERT_EQ(::fcntl(fd, F_SETLK, &l), 0);
  RegisterDatabaseFile(baza);
  // The "-journal" file was never written, so it must be refused by its name alone.
  const std::string nazwy[] = {baza, baza + "-wal", baza + "-shm", baza + "-journal", tmp.File("dowiazanie.pli"),
                               tmp.File("twarde.pli"), tmp.File("./x.db")};
  for (const std::string& n : nazwy) {
    SCOPED_TRACE(n);
    for (bool tylkoOdczyt : {true, false}) {
      TMFile f;
      f.SetPath(n);
      f.SetReadOnly(tylkoOdczyt);
      if (!tylkoOdczyt) f.SetCreation(TMCreation::Replace);
      try {
        f.Open();
        ADD_FAILURE() << "opened";
      } catch (const EMFileError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("To jest plik bazy danych programu; należy wybrać inny plik:", 0), 0u)
            << e.what();
      }
    }
    // A database file is no target for a temporary file either, since the commit would replace it
    // by a rename.
    EXPECT_THROW(TMTempFile t(n), EMFileError);
    EXPECT_THROW(TMTempFile t(tmp.File("stary.tmp"), n), EMFileError);
  }
  EXPECT_EQ(trvtest::ZamkiProcesuNaPliku(baza), 1) << "the lock is still the process's";
  // (Reading it here drops the lock, as any other descriptor would.)
  EXPECT_EQ(ReadFile(baza), tresc);
  // The refused constructors must not leave a temporary file behind.
  for (const auto& e : fs::directory_iterator(tmp.Path()))
    EXPECT_NE(e.path().extension(), ".tmp") << e.path();

  // Another file of the folder, and the same once the database is closed.
  TMFile inny;
  inny.SetPath(tmp.File("przelewy.pli"));
  EXPECT_NO_THROW(inny.Open());
  // The registration decides, not the open descriptor: fd is still open when the file layer is let
  // in again.
  UnregisterDatabaseFile(baza);
  TMFile po;
  po.SetPath(baza);
  po.SetReadOnly(true);
  EXPECT_NO_THROW(po.Open());
  ::close(fd);
}

class TMFileErrors : public trvtest::TrvTest {};

// A full disk, a file over the size limit: the message names the file as
// the user knows it, never the temporary name, and the cause in Polish.
TEST_F(TMFileErrors, AWriteThatFailsNamesTheTargetAndTheCauseInPolish) {
  {
    TMFile pelny;
    pelny.SetPath("/dev/full");
    pelny.Open();
    try {
      // The error may come from the write or from the flush; the test accepts either.
      pelny.WriteLine("x");
      pelny.Flush();
      ADD_FAILURE() << "no error on a full disk";
    } catch (const EMFileError& e) {
      EXPECT_EQ(std::string(e.what()), "Błąd zapisu do pliku \"/dev/full\": brak miejsca na dysku");
      EXPECT_EQ(e.GetErrno(), ENOSPC);
    }
  }
  const std::string cel = tmp.File("przelewy.pli");
  TMTempFile t(cel);
  auto plik = t.OpenFile();
  // Set only after the temporary file is open, so that the write meets the limit and not the
  // creation.
  LimitRozmiaruPlikow limit;
  ASSERT_NO_FATAL_FAILURE(limit.Ustaw(0));
  // The text is kept and compared after the limit is lifted. If nothing was raised it stays empty
  // and the comparison fails.
  std::string tekst;
  try {
    plik->WriteLine("x");
  } catch (const EMFileError& e) {
    tekst = e.what();
  }
  limit.Zdejmij();
  EXPECT_EQ(tekst, "Błąd zapisu do pliku \"" + cel + "\": plik przekroczyłby dozwolony rozmiar");
  EXPECT_EQ(tekst.find(".tmp"), std::string::npos) << tekst;
}

// A file that cannot be made in a missing or read-only folder says so.
TEST_F(TMFileErrors, ACreationThatFailsSaysWhy) {
  const struct {
    int err;
    const char* opis;
  } przypadki[] = {{ENOENT, "plik lub folder nie istnieje"}, {EACCES, "brak prawa zapisu (tylko do odczytu)"},
                   {EROFS, "dysk jest tylko do odczytu"},   {ENOSPC, "brak miejsca na dysku"},
                   {EDQUOT, "brak miejsca na dysku"},       {EISDIR, "pod tą nazwą jest folder"}};
  for (const auto& p : przypadki) EXPECT_EQ(OpisBleduSystemu(p.err), p.opis) << p.err;
  // The folder "brak" is never made, so the creation fails with ENOENT; the message must name the
  // target and not the temporary file.
  const std::string cel = tmp.File("brak/przelewy.pli");
  try {
    TMTempFile t(cel);
    ADD_FAILURE() << "made in a missing folder";
  } catch (const EMFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Nie można utworzyć pliku \"" + cel + "\": plik lub folder nie istnieje");
    EXPECT_EQ(e.GetErrno(), ENOENT);
  }
}

}  // namespace
