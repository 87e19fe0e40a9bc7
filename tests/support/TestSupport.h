#pragma once
// Shared fixtures: every test gets a temporary folder, and the user's and the
// machine's settings are pointed into it so no test touches real files.
#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include <string>

namespace trvtest {

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // The path of folder name in it, made first if it is not there.
  std::string Folder(const std::string& name) const {
    std::filesystem::create_directories(path_ / name);
    return File(name);
  }

private:
  std::filesystem::path path_;
};

// Base fixture: a fresh temporary folder with TRV_CONFIG_HOME and
// TRV_MACHINE_CONFIG inside it.
class TrvTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  TempDir tmp;
};

// Points the settings environment variables into dir.
void UseSettingsIn(const std::filesystem::path& dir);

std::string ReadFile(const std::string& path);
// The files of a folder by name with their contents (none when it is missing).
std::map<std::string, std::string> FolderContents(const std::string& dir);
void WriteFile(const std::string& path, const std::string& bytes);
// The source tree (schema/, tests' reference files).
std::filesystem::path SourceDir();

// Called by the tests' main once gtest has read its flags (set by a support
// library that picks tests out, e.g. those that do not run on the server).
extern void (*PoFlagachTestow)();

}  // namespace trvtest
