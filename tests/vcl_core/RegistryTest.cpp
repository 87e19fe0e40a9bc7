#include "vcl/core/Registry.h"

#include "tests/support/TestSupport.h"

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
