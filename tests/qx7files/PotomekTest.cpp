#include "tests/support/Potomek.h"
#include "tests/support/TestSupport.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace trvtest;

namespace {

class Potomek : public TrvTest {};

// The child: writes where its own temporary folder is, then dies by SIGKILL,
// as the kill tests' children do. Skipped when run on its own.
TEST_F(Potomek, RunInAChildProcess) {
  if (!std::getenv("TRV_DZIECKO_POTOMEK")) GTEST_SKIP() << "started by the test below";
  std::printf("folder=%s\n", tmp.Path().string().c_str());
  std::fflush(stdout);
  ::kill(::getpid(), SIGKILL);
}

// A killed child never runs its folder's clean-up: the folder it made lies
// in one its parent removes, so no kill test leaves its database behind.
TEST_F(Potomek, AKilledChildsTemporaryFolderGoesWithItsRun) {
  const std::string dziennik = tmp.File("dziecko.txt");
  const int stan = UruchomPotomka("Potomek.RunInAChildProcess", {"TRV_DZIECKO_POTOMEK=1"}, dziennik);
  ASSERT_TRUE(ZabityPrzezSigkill(stan)) << stan << "\n" << ReadFile(dziennik);
  std::ifstream wejscie(dziennik);
  std::string folder;
  for (std::string linia; folder.empty() && std::getline(wejscie, linia);)
    if (linia.rfind("folder=", 0) == 0) folder = linia.substr(7);
  ASSERT_FALSE(folder.empty()) << ReadFile(dziennik);
  EXPECT_FALSE(fs::exists(folder)) << folder;
  // The parent's own folder keeps the child's log.
  EXPECT_TRUE(fs::exists(dziennik));
}

}  // namespace
