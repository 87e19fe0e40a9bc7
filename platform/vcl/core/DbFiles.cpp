/*
 * Keeps one process-wide list of open database paths and answers whether a path reaches one of
 * them or a companion. Registering and unregistering resolve the path the same way, so that their
 * entries match.
 */
#include "vcl/core/DbFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <mutex>
#include <vector>

namespace {

std::mutex gate;
// Canonical paths, one entry per registration.
std::vector<std::string> registered;

const char* const kCompanions[] = {"", "-wal", "-shm", "-journal"};

std::string Canonical(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
  return ec ? path : p.string();
}

}  // namespace

void RegisterDatabaseFile(const std::string& path) {
  const std::string c = Canonical(path);
  std::lock_guard<std::mutex> lock(gate);
  registered.push_back(c);
}

void UnregisterDatabaseFile(const std::string& path) {
  const std::string c = Canonical(path);
  std::lock_guard<std::mutex> lock(gate);
  for (auto it = registered.begin(); it != registered.end(); ++it)
    if (*it == c) {
      // Removes one entry only: a database registered twice stays listed until its second
      // unregistration.
      registered.erase(it);
      return;
    }
}

bool IsDatabaseFile(std::string_view path) {
  std::vector<std::string> names;
  {
    std::lock_guard<std::mutex> lock(gate);
    if (registered.empty()) return false;
    // Copied so that the file system calls below run without holding the mutex.
    names = registered;
  }
  const std::string asked = Canonical(std::string(path));
  struct stat own;
  const bool exists = ::stat(std::string(path).c_str(), &own) == 0;
  for (const std::string& base : names)
    for (const char* companion : kCompanions) {
      const std::string name = base + companion;
      // Names come first, as a companion may not exist yet; the inode test then catches hard
      // links.
      if (asked == name) return true;
      struct stat st;
      if (exists && ::stat(name.c_str(), &st) == 0 && st.st_dev == own.st_dev && st.st_ino == own.st_ino) return true;
    }
  return false;
}
