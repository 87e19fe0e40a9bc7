#pragma once
// The system's printers in tests: the peer trv_drukarki answers the printing
// system's client library at a socket of this test process, so Qt's printer
// list, default printer and print jobs are the real ones of the library,
// with the printers a test names. Include it in one file of a test program
// and call UstawGniazdoDrukarek() in a global initializer there: the library
// reads the server's address once, before the first question.
#include "tests/support/ProcesPeera.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace trvtest {

// The socket of this process's printers; CUPS_SERVER names it.
inline std::filesystem::path FolderDrukarek() {
  return std::filesystem::temp_directory_path() / ("trv-drukarki-" + std::to_string(::getpid()));
}
inline std::string GniazdoDrukarek() { return (FolderDrukarek() / "cups.sock").string(); }

inline bool UstawGniazdoDrukarek() {
  ::setenv("CUPS_SERVER", GniazdoDrukarek().c_str(), 1);
  return true;
}

// One printer of a printed job, as the peer wrote it down.
struct ZadanieDruku {
  std::string Drukarka, Tytul, Poczatek;
  bool operator==(const ZadanieDruku&) const = default;
};
inline void PrintTo(const ZadanieDruku& z, std::ostream* os) { *os << z.Drukarka << " / " << z.Tytul << " / " << z.Poczatek; }

class DrukarkiSystemu {
public:
  // peers: the folder of the peer programs.
  DrukarkiSystemu(const TempDir& tmp, const std::string& peers) : tmp_(tmp) {
    Ustaw({}, "");
    std::filesystem::create_directories(FolderDrukarek());
    ::chmod(FolderDrukarek().c_str(), 0700);
    proces_ = UruchomPeera(peers + "/trv_drukarki", {"--gniazdo", QString::fromStdString(GniazdoDrukarek()), "--skrypt",
                                                     QString::fromStdString(tmp_.File("drukarki.json")), "--gotowy"});
    EXPECT_TRUE(proces_->waitForStarted(30000));
    EXPECT_TRUE(CzekajNaPierwszaLinie(*proces_)) << "the printers' peer did not start listening";
  }
  ~DrukarkiSystemu() {
    proces_->kill();
    proces_->waitForFinished(2000);
    std::error_code ec;
    std::filesystem::remove_all(FolderDrukarek(), ec);
  }
  // The installed printers and the default one ("" none).
  void Ustaw(const std::vector<std::string>& drukarki, const std::string& domyslna) const {
    QJsonArray lista;
    for (const std::string& d : drukarki) lista.append(QString::fromStdString(d));
    QJsonObject o{{"drukarki", lista},
                  {"domyslna", QString::fromStdString(domyslna)},
                  {"zapis", QString::fromStdString(tmp_.File("zadania.txt"))}};
    WriteFile(tmp_.File("drukarki.json"), QJsonDocument(o).toJson().toStdString());
  }
  // The jobs printed so far.
  std::vector<ZadanieDruku> Zadania() const {
    std::vector<ZadanieDruku> w;
    std::error_code ec;
    if (!std::filesystem::exists(tmp_.File("zadania.txt"), ec)) return w;
    const std::string tekst = ReadFile(tmp_.File("zadania.txt"));
    size_t od = 0;
    while (od < tekst.size()) {
      const size_t koniec = tekst.find('\n', od);
      const std::string linia = tekst.substr(od, koniec - od);
      const size_t t1 = linia.find('\t'), t2 = linia.find('\t', t1 + 1);
      w.push_back({linia.substr(0, t1), linia.substr(t1 + 1, t2 - t1 - 1), linia.substr(t2 + 1)});
      od = koniec == std::string::npos ? tekst.size() : koniec + 1;
    }
    return w;
  }

private:
  const TempDir& tmp_;
  std::unique_ptr<QProcess> proces_;
};

}  // namespace trvtest
