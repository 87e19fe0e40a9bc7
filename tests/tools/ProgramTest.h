#pragma once
// The fixture of the tests that run the tools as programs: a database opened
// by the user who made it, and a command's exit code and output.
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace trvtest {

class ProgramTest : public TrvTest {
protected:
  // A database trvadmin made is opened by the user who made it.
  void SetUp() override {
    TrvTest::SetUp();
    TTRVBazaDanych::UstawZalogowanego("");
  }
  // Runs the shell command with its output to a file; its exit code (-1: it did not exit).
  int Uruchom(const std::string& polecenie) {
    int rc = std::system((polecenie + " > " + tmp.File("out.txt") + " 2>&1").c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  // What the last command wrote.
  std::string Output() { return ReadFile(tmp.File("out.txt")); }
};

}  // namespace trvtest
