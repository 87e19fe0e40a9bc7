#pragma once
// The scanner channel in a test: the window the channel takes for the active
// one is the test's, and every code the channel takes is counted, so a test
// waits for a code to arrive instead of for a moment.
#include "trvdb/Trvczyt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace trvtest {

class CzytnikTestu {
public:
  CzytnikTestu()
      : poprzednie_(UstawAktywneOknoCzytnika([this]() -> const void* {
          ++przyjete;
          return aktywne;
        })) {}
  ~CzytnikTestu() { UstawAktywneOknoCzytnika(poprzednie_); }
  CzytnikTestu(const CzytnikTestu&) = delete;
  CzytnikTestu& operator=(const CzytnikTestu&) = delete;

  // The window active for the channel (null: none).
  const void* aktywne = nullptr;
  // The codes the channel took: it asks for the active window once for each.
  int przyjete = 0;

  // Runs the event loop until the channel has taken n codes in all (a bound
  // of 30 s only a hung test reaches); answers whether it has.
  bool CzekajNaKody(int n) {
    QElapsedTimer t;
    t.start();
    while (przyjete < n && t.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return przyjete >= n;
  }

  // Writes lines to the channel called nazwa as the bridge does, and waits
  // until the channel has taken kody codes of them (0: none is waited for, as
  // for a channel that is not this program's).
  void Wyslij(const std::string& linie, int kody, const AnsiString& nazwa = NazwaKanaluCzytnika()) {
    const int oczekiwane = przyjete + kody;
    QLocalSocket gniazdo;
    gniazdo.connectToServer(QString::fromStdString(nazwa));
    ASSERT_TRUE(gniazdo.waitForConnected(10000)) << nazwa;
    gniazdo.write(linie.data(), static_cast<qint64>(linie.size()));
    ASSERT_TRUE(gniazdo.waitForBytesWritten(10000));
    EXPECT_TRUE(CzekajNaKody(oczekiwane)) << "the channel took " << przyjete << " codes, not " << oczekiwane;
    gniazdo.disconnectFromServer();
  }

private:
  TTRVAktywneOkno poprzednie_;
};

}  // namespace trvtest
