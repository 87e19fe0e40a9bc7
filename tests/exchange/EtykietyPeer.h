#pragma once
// The label-server peer of the exchange tests: TRV_ETYKIETY, built beside
// the test program. Each test gets its own private socket folder (the
// runtime folder points into its temporary folder); the peer's script and
// the file of every byte it received are the test's files.
#include "qx7files/Mddecli.h"
#include "tests/support/ProcesPeera.h"
#include "tests/support/TestSupport.h"
#include "trvdb/Trvbaza.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace trvtest {

class PeerEtykiet {
public:
  explicit PeerEtykiet(const TempDir& tmp) : tmp_(tmp) {
    const std::string run = tmp.File("run");
    std::filesystem::create_directories(run);
    ::chmod(run.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    ::setenv("TRV_ETYKIETY_ZAPIS", Zapis().c_str(), 1);
    ::setenv("TRV_ETYKIETY_SKRYPT", tmp.File("etykiety.json").c_str(), 1);
  }
  ~PeerEtykiet() {
    if (proces_) {
      proces_->kill();
      proces_->waitForFinished(2000);
    }
    ::unsetenv("TRV_ETYKIETY_ZAPIS");
    ::unsetenv("TRV_ETYKIETY_SKRYPT");
  }
  // The program's path in the test program's folder.
  static std::string Program() { return TTRVBazaDanych::WczytajSciezkeDoBinariow() + "TRV_ETYKIETY"; }
  std::string Zapis() const { return tmp_.File("odebrane.bin"); }
  void Skrypt(const std::string& json) const { WriteFile(tmp_.File("etykiety.json"), json); }
  // Starts the server under the service name and waits until it listens:
  // the server says so on its standard output. (Its socket file appears
  // before it listens, so the file alone is no sign of readiness.)
  void Uruchom(const std::string& usluga, const std::string& json = "{}") {
    Skrypt(json);
    proces_ = UruchomPeera(Program(), {"--usluga", QString::fromStdString(usluga), "--gotowy"});
    ASSERT_TRUE(proces_->waitForStarted(30000));
    ASSERT_TRUE(CzekajNaPierwszaLinie(*proces_)) << "the label server did not start listening";
    ASSERT_EQ(proces_->readLine().trimmed().toStdString(), "gotowy");
  }
  // Everything the server received so far.
  std::string Odebrane() const {
    std::error_code ec;
    return std::filesystem::exists(Zapis(), ec) ? ReadFile(Zapis()) : std::string();
  }
  // Waits for the server to end (after "zamknij"); true when it did.
  bool Zakonczony(int ms = 30000) { return !proces_ || proces_->waitForFinished(ms) || proces_->state() == QProcess::NotRunning; }

private:
  const TempDir& tmp_;
  std::unique_ptr<QProcess> proces_;
};

}  // namespace trvtest
