#pragma once
// What the socket peers of the tests do before they serve: listen at their
// socket, tell the waiting test they are ready, and end when left idle.
#include <QCoreApplication>
#include <QLocalServer>
#include <QTimer>

#include <cstdio>

namespace trvpeer {

// Listens at the socket nazwa, removing a stale socket file first; on failure
// says so on stderr under the program's name and returns false.
inline bool Nasluchuj(QLocalServer& serwer, const QString& nazwa, const char* program) {
  QLocalServer::removeServer(nazwa);
  if (serwer.listen(nazwa)) return true;
  std::fprintf(stderr, "%s: cannot listen at %s\n", program, qPrintable(nazwa));
  return false;
}

// Writes "gotowy" for a test that waits until the peer listens.
inline void ZglosGotowosc() {
  std::fputs("gotowy\n", stdout);
  std::fflush(stdout);
}

// Starts t as the idle limit: after ms without a (re)start the program ends with 1.
inline void OdliczajBezczynnosc(QTimer& t, int ms) {
  t.setSingleShot(true);
  t.setInterval(ms);
  QObject::connect(&t, &QTimer::timeout, QCoreApplication::instance(), [] { QCoreApplication::exit(1); });
  t.start();
}

}  // namespace trvpeer
