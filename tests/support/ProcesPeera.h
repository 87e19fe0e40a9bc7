#pragma once
// A peer program of a test started as a child process, and the wait for the
// line it writes on its standard output once it listens.
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace trvtest {

// The program started with the arguments; its standard error goes to ours.
inline std::unique_ptr<QProcess> UruchomPeera(const std::string& program, const QStringList& argumenty) {
  auto p = std::make_unique<QProcess>();
  p->setProgram(QString::fromStdString(program));
  p->setArguments(argumenty);
  p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p->start();
  return p;
}

// Whether the peer wrote its first line; the limit of 30 s only ends the wait
// for a peer that broke, a ready one answers at once.
inline bool CzekajNaPierwszaLinie(QProcess& p) {
  QElapsedTimer zegar;
  zegar.start();
  while (!p.canReadLine() && p.state() == QProcess::Running && zegar.elapsed() < 30000) p.waitForReadyRead(100);
  return p.canReadLine();
}

}  // namespace trvtest
