#pragma once
// A test's run in a process of its own: the test binary started again with
// a filter naming the one test that plays the child, the given variables
// added to the environment, its output written to a file. The parent waits
// for it (at most three minutes, then kills it) and gets its wait status.
// The child's temporary folders lie in one beside its log, removed when it
// has ended: a killed child never removes its own.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace trvtest {

// Runs the test named by filtr ("Suite.Test") with zmienne ("NAME=value")
// over this environment; answers the wait status, or -1 when the child did
// not start or end.
inline int UruchomPotomka(const std::string& filtr, const std::vector<std::string>& zmienneDziecka,
                          const std::string& dziennik) {
  char exe[4096] = {};
  if (::readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0) return -1;
  const std::filesystem::path folder =
      std::filesystem::absolute(std::filesystem::path(dziennik)).parent_path() /
      ("tmp-" + std::filesystem::path(dziennik).filename().string());
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (!std::filesystem::create_directories(folder, ec)) return -1;
  struct Sprzatanie {
    std::filesystem::path folder;
    ~Sprzatanie() {
      std::error_code e;
      std::filesystem::remove_all(folder, e);
    }
  } sprzatanie{folder};
  std::vector<std::string> zmienne(zmienneDziecka);
  zmienne.push_back("TMPDIR=" + folder.string());
  std::vector<std::string> srodowisko;
  for (char** e = environ; *e; ++e) {
    const std::string zmienna(*e);
    bool zastapiona = false;
    for (const std::string& z : zmienne)
      zastapiona = zastapiona || zmienna.substr(0, zmienna.find('=') + 1) == z.substr(0, z.find('=') + 1);
    if (!zastapiona) srodowisko.push_back(zmienna);
  }
  for (const std::string& z : zmienne) srodowisko.push_back(z);
  std::vector<char*> env;
  for (std::string& e : srodowisko) env.push_back(e.data());
  env.push_back(nullptr);
  std::string argument = "--gtest_filter=" + filtr;
  char* argv[] = {exe, argument.data(), nullptr};
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 1, dziennik.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&akcje, 1, 2);
  pid_t pid = 0;
  const int blad = posix_spawn(&pid, exe, &akcje, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&akcje);
  if (blad != 0) return -1;
  int stan = 0;
  for (int i = 0; i < 1800; ++i) {
    if (::waitpid(pid, &stan, WNOHANG) == pid) return stan;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &stan, 0);
  return -1;
}

// The wait status of a process ended by SIGKILL.
inline bool ZabityPrzezSigkill(int stan) { return stan != -1 && WIFSIGNALED(stan) && WTERMSIG(stan) == SIGKILL; }

}  // namespace trvtest
