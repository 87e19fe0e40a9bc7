/*
 * Gives each fixture object a folder of its own and points the two settings variables into it.
 * TrvTest::SetUp does the pointing; the folder goes when the fixture object is destroyed, so it
 * still exists during TearDown. The file helpers copy bytes unchanged and throw when a file cannot
 * be opened.
 */
#include "TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace trvtest {

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (int i = 0; i < 100; ++i) {
    auto p = base / ("trvtest-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    // False means the name is already taken, so another process's folder is never adopted; new
    // random names are tried instead.
    if (std::filesystem::create_directory(p)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  // With an error code remove_all does not throw on a failed removal, which a destructor must not
  // do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void UseSettingsIn(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "config");
  setenv("TRV_CONFIG_HOME", (dir / "config").c_str(), 1);
  setenv("TRV_MACHINE_CONFIG", (dir / "machine.ini").c_str(), 1);
}

std::map<std::string, std::string> FolderContents(const std::string& dir) {
  std::map<std::string, std::string> z;
  if (std::filesystem::exists(dir))
    for (const auto& e : std::filesystem::directory_iterator(dir)) z[e.path().filename().string()] = ReadFile(e.path().string());
  return z;
}

void TrvTest::SetUp() { UseSettingsIn(tmp.Path()); }

void TrvTest::TearDown() {}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << bytes;
}

std::filesystem::path SourceDir() {
  if (const char* s = std::getenv("TRV_SOURCE_DIR")) return s;
  return TRV_SOURCE_TREE;
}

// Being constant, this null is set before any dynamic initialiser runs, so it cannot wipe the
// function TestDb.cpp stores here.
void (*PoFlagachTestow)() = nullptr;

}  // namespace trvtest
