#include "vcl/core/Registry.h"

#include "tests/support/Potomek.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ZapisyPliku.h"

using RegistryTest = trvtest::TrvTest;

TEST_F(RegistryTest, ValuesKeepTheirType) {
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\FmTest", true));
    r.WriteInteger("Left", 12);
    r.WriteString("Caption", "Zażółć");
    r.WriteBinaryData("Blob", {0, 1, 255});
  }
  TRegistry r;
  ASSERT_FALSE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\Other", false));
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\FmTest"));
  EXPECT_EQ(r.ReadInteger("Left"), 12);
  EXPECT_EQ(r.ReadString("Caption"), "Zażółć");
  EXPECT_EQ(r.ReadBinaryData("Blob"), (std::vector<uint8_t>{0, 1, 255}));
  // A value of the wrong type counts as absent.
  int n = 0;
  EXPECT_FALSE(r.TryReadInteger("Caption", n));
  EXPECT_THROW(r.ReadString("Left"), ERegistryException);
  EXPECT_FALSE(r.ValueExists("Missing"));
  EXPECT_THROW(r.WriteInteger("Top", 1), ERegistryException);
}

TEST_F(RegistryTest, EscapedKeyNameStaysInsideItsParent) {
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\Conn", true));
  std::string evil = TRegistry::EscapeKeyName("..\\..\\Other/Key");
  ASSERT_TRUE(r.OpenKey(evil, true));
  r.WriteString("Server", "x");
  r.CloseKey();
  ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\Conn", false));
  TStringList keys;
  r.GetKeyNames(&keys);
  ASSERT_EQ(keys.GetCount(), 1);
  EXPECT_EQ(keys[0], evil);
  r.CloseKey();
  EXPECT_FALSE(r.KeyExists("\\Other"));
  EXPECT_FALSE(r.KeyExists("\\SOFTWARE\\Other"));
}

TEST_F(RegistryTest, RootsLiveInSeparateFilesAndKeysCanBeDeleted) {
  TRegistry user;
  ASSERT_TRUE(user.OpenKey("\\SOFTWARE\\A", true));
  user.WriteInteger("X", 1);
  TRegistry machine;
  machine.SetRootKey(HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(machine.KeyExists("\\SOFTWARE\\A"));
  EXPECT_TRUE(machine.CreateKey("\\SOFTWARE\\Empty"));
  EXPECT_TRUE(machine.KeyExists("\\SOFTWARE\\Empty"));
  EXPECT_TRUE(user.DeleteKey("\\SOFTWARE\\A"));
  EXPECT_FALSE(user.KeyExists("\\SOFTWARE\\A"));
}

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

TEST_F(RegistryTest, TheUsersSettingsAreTheOwnersOnly) {
  const std::filesystem::path katalog = tmp.Path() / "nowy" / "trvwin";
  setenv("TRV_CONFIG_HOME", katalog.c_str(), 1);
  const mode_t umaska = ::umask(022);
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Brask", true));
    r.WriteString("Haslo", "tajne");
  }
  ::umask(umaska);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(katalog).permissions() & perms::all, perms::owner_all);
  EXPECT_EQ(std::filesystem::status(katalog / "user.ini").permissions() & perms::all,
            perms::owner_read | perms::owner_write);
}

TEST_F(RegistryTest, AHandEditedFileWithABadEscapeKeepsItAsText) {
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\Brask", true));
    r.WriteString("Rabat 100%", "5");
  }
  std::string plik = trvtest::ReadFile(TRegistry::RootFile(HKEY_CURRENT_USER));
  // The person changes the escaped "%" (written %25) into one that is none.
  const size_t p = plik.find("%2525");
  ASSERT_NE(p, std::string::npos) << plik;
  plik.replace(p, 5, "%25zz");
  const std::string sciezka = TRegistry::RootFile(HKEY_CURRENT_USER);
  trvtest::WriteFile(sciezka, plik);
  // The edit keeps the size; a later time keeps Qt's cache of the file from
  // taking it for the one just written when both fall in one clock tick.
  std::filesystem::last_write_time(sciezka, std::filesystem::last_write_time(sciezka) + std::chrono::seconds(2));
  TRegistry r;
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\Brask"));
  TStringList nazwy;
  r.GetValueNames(&nazwy);
  ASSERT_EQ(nazwy.GetCount(), 1);
  EXPECT_EQ(nazwy[0], "Rabat 100%zz");
}

// A float is an 8-byte binary value; binary data of another size or a value
// of another type does not read as one.
TEST_F(RegistryTest, FloatsAreEightByteBinaryValues) {
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\Marze", true));
  for (const double x : {0.25, -1234.5678, 0.0, 1e-9}) {
    r.WriteFloat("Marza", x);
    EXPECT_EQ(r.GetDataType("Marza"), TRegDataType::rdBinary);
    EXPECT_EQ(r.ReadBinaryData("Marza").size(), 8u);
    EXPECT_EQ(r.ReadFloat("Marza"), x);
  }
  r.WriteBinaryData("Krotka", {1, 2, 3, 4});
  r.WriteInteger("Calkowita", 25);
  EXPECT_THROW(r.ReadFloat("Krotka"), ERegistryException);
  EXPECT_THROW(r.ReadFloat("Calkowita"), ERegistryException);
  EXPECT_THROW(r.ReadFloat("Brak"), ERegistryException);
  int n = 0;
  EXPECT_FALSE(r.TryReadInteger("Marza", n));
}

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user's file written by hand (an older program, a person): its time moves
// on so that Qt's cache of the file cannot take it for the one it wrote.
void NapiszPlikUzytkownika(const std::string& tresc) {
  const std::string sciezka = TRegistry::RootFile(HKEY_CURRENT_USER);
  std::filesystem::create_directories(std::filesystem::path(sciezka).parent_path());
  const bool byl = std::filesystem::exists(sciezka);
  trvtest::WriteFile(sciezka, tresc);
  if (byl)
    std::filesystem::last_write_time(sciezka, std::filesystem::last_write_time(sciezka) + std::chrono::seconds(2));
}

}  // namespace

// Values an older program wrote without their tag, and a text with a comma
// edited by hand, read as what they say.
TEST_F(RegistryTest, UntaggedNumbersAndHandEditedTextsWithACommaRead) {
  NapiszPlikUzytkownika(
      "[SOFTWARE]\n%40=\nOkno\\%40=\nOkno\\Left=12\nOkno\\Top= 7\nOkno\\Nazwa=Kowalski, Jan\n"
      "Okno\\Ulica=s:Polna 1, lok. 2\nOkno\\Tekst=abc\nOkno\\Zly=i:abc\nOkno\\Za=i:99999999999\n");
  TRegistry r;
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\Okno"));
  int n = -1;
  EXPECT_TRUE(r.TryReadInteger("Left", n));
  EXPECT_EQ(n, 12);
  EXPECT_TRUE(r.TryReadInteger("Top", n));
  EXPECT_EQ(n, 7);
  EXPECT_EQ(r.ReadString("Nazwa"), "Kowalski, Jan");
  EXPECT_EQ(r.ReadString("Ulica"), "Polna 1, lok. 2");
  // What is no number stays none: a text, a damaged or too big tagged number.
  for (const char* nazwa : {"Tekst", "Zly", "Za", "Nazwa"}) EXPECT_FALSE(r.TryReadInteger(nazwa, n)) << nazwa;
}

// A damaged file still takes a write; the write says it succeeded because it did.
TEST_F(RegistryTest, AWriteOverADamagedFileSucceedsAndSaysSo) {
  NapiszPlikUzytkownika("[SOFTWARE]\n%40=\nOkno\\%40=\nOkno\\Left=i:3\n[uszkodzony\nx\n");
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\Okno", true));
  EXPECT_NO_THROW(r.WriteInteger("Width", 640));
  NapiszPlikUzytkownika("[SOFTWARE]\n%40=\nOkno\\%40=\nOkno\\Left=i:3\nOkno\\Width=i:640\n[uszkodzony\nx\n");
  EXPECT_TRUE(r.OpenKey("\\SOFTWARE\\Nowe", true));
  TRegistry znowu;
  ASSERT_TRUE(znowu.OpenKeyReadOnly("\\SOFTWARE\\Okno"));
  EXPECT_EQ(znowu.ReadInteger("Width"), 640);
  EXPECT_EQ(znowu.ReadInteger("Left"), 3);
}

// A user's file left by another user, which this one cannot read: told once
// with its path, read as empty, and never replaced by a write. The program
// runs as another user in a child process.
TEST_F(RegistryTest, AFileTheUserCannotReadIsToldOnceAndNeverReplaced) {
  const std::filesystem::path katalog = tmp.Path() / "cudzy";
  std::filesystem::create_directories(katalog);
  setenv("TRV_CONFIG_HOME", katalog.c_str(), 1);
  const std::string plik = TRegistry::RootFile(HKEY_CURRENT_USER);
  const std::string tresc = "[SOFTWARE]\n%40=\nOkno\\%40=\nOkno\\Left=i:5\n";
  trvtest::WriteFile(plik, tresc);
  ::chmod(plik.c_str(), 0600);
  if (::geteuid() != 0) GTEST_SKIP() << "another user's file needs the tests to run as root";
  const uid_t nikt = 65534;
  ASSERT_EQ(::chown(katalog.c_str(), nikt, nikt), 0);
  ASSERT_EQ(::chmod(tmp.Path().c_str(), 0755), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int kod = 0;
    if (::setgid(nikt) != 0 || ::setuid(nikt) != 0) ::_exit(90);
    int zgloszen = 0;
    std::string zgloszony;
    TRegistry::SetUnreadableFileHandler([&](const std::string& f) {
      ++zgloszen;
      zgloszony = f;
    });
    {
      TRegistry r;
      int n = 0;
      if (r.OpenKeyReadOnly("\\SOFTWARE\\Okno") || r.TryReadInteger("Left", n)) kod |= 1;
      if (r.OpenKey("\\SOFTWARE\\Okno", true)) kod |= 2;
      try {
        r.WriteInteger("Left", 9);
        kod |= 4;
      } catch (const ERegistryException&) {
      }
    }
    if (zgloszen != 1 || zgloszony != plik) kod |= 8;
    TRegistry::SetUnreadableFileHandler(nullptr);
    ::_exit(kod);
  }
  int stan = 0;
  ASSERT_EQ(::waitpid(pid, &stan, 0), pid);
  ASSERT_TRUE(WIFEXITED(stan));
  EXPECT_EQ(WEXITSTATUS(stan), 0) << "1 read, 2 key made, 4 written, 8 not told once with the path";
  EXPECT_EQ(trvtest::ReadFile(plik), tresc);
}

// The child below: another program that saves a key of its own into the
// parent's settings folder while the parent holds its changes.
TEST_F(RegistryTest, AnotherProgramSavesItsKey) {
  const char* folder = std::getenv("TRV_DZIECKO_REJESTR");
  if (!folder) GTEST_SKIP() << "started by the test below";
  setenv("TRV_CONFIG_HOME", folder, 1);
  TRegistry r;
  ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\Inny", true));
  r.WriteInteger("Top", 7);
  r.WriteInteger("Left", 70);
  r.CloseKey();
}

// A batch of writes by several objects is one write of the file; it reads
// the file anew and puts in only its own changes, so the other program's
// key, written while the batch collected, stays. One object on its own
// writes once too, when its key is closed.
TEST_F(RegistryTest, WritesAreCollectedIntoOneWriteThatKeepsAnotherProgramsValues) {
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\Okno", true));
    r.WriteInteger("Left", 1);
    r.WriteInteger("Stare", 1);
  }
  const std::string plik = TRegistry::RootFile(HKEY_CURRENT_USER);
  trvtest::ZapisyPliku zapisy(plik);
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\Okno", true));
    for (int i = 0; i < 50; ++i) r.WriteInteger("Left", i);
    r.DeleteValue("Stare");
    EXPECT_EQ(r.ReadInteger("Left"), 49) << "an object reads its own writes";
    r.CloseKey();
  }
  EXPECT_EQ(zapisy.Policz(), 1);

  {
    TRegistryBatch pakiet;
    TRegistry a;
    ASSERT_TRUE(a.OpenKey("\\SOFTWARE\\Okno", true));
    a.WriteInteger("Left", 5);
    a.WriteString("Caption", "Zażółć");
    a.CloseKey();
    TRegistry b;
    ASSERT_TRUE(b.OpenKey("\\SOFTWARE\\Lista\\Nazwa", true));
    b.WriteInteger("Size", 120);
    b.CloseKey();
    ASSERT_TRUE(b.OpenKeyReadOnly("\\SOFTWARE\\Okno"));
    EXPECT_EQ(b.ReadInteger("Left"), 5) << "the batch's writes read back before they are written";
    EXPECT_EQ(zapisy.Policz(), 0);

    const std::string dziennik = tmp.File("dziecko.txt");
    const std::string folder = std::filesystem::path(plik).parent_path().string();
    const int stan =
        trvtest::UruchomPotomka("RegistryTest.AnotherProgramSavesItsKey", {"TRV_DZIECKO_REJESTR=" + folder}, dziennik);
    ASSERT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << trvtest::ReadFile(dziennik);
    EXPECT_EQ(zapisy.Policz(), 1) << "the other program's own write";
    pakiet.Write();
    EXPECT_EQ(zapisy.Policz(), 1);
  }
  EXPECT_EQ(zapisy.Policz(), 0) << "nothing left for the batch's end";
  TRegistry r;
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\Okno"));
  EXPECT_EQ(r.ReadInteger("Left"), 5);
  EXPECT_EQ(r.ReadString("Caption"), "Zażółć");
  EXPECT_FALSE(r.ValueExists("Stare"));
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\Lista\\Nazwa"));
  EXPECT_EQ(r.ReadInteger("Size"), 120);
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\Inny"));
  EXPECT_EQ(r.ReadInteger("Top"), 7);
  EXPECT_EQ(r.ReadInteger("Left"), 70);
}
