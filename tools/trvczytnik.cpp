// trvczytnik: the scanner bridge. Reads codes from its input, one a line (a
// scanner in keyboard or serial mode piped in), and writes each to the
// scanner channel of the user running it, where the program's open window
// takes it.
#include "trvdb/Trvczyt.h"

#include <QCoreApplication>
#include <QLocalSocket>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QLocalSocket gniazdo;
  gniazdo.connectToServer(QString::fromStdString(NazwaKanaluCzytnika()));
  if (!gniazdo.waitForConnected(3000)) {
    std::cerr << "trvczytnik: program nie nasłuchuje kodów (" << gniazdo.errorString().toStdString() << ")\n";
    return 1;
  }
  std::string linia;
  while (std::getline(std::cin, linia)) {
    while (!linia.empty() && (linia.back() == '\r' || linia.back() == '\n')) linia.pop_back();
    if (linia.empty() || linia.find('\0') != std::string::npos) continue;
    linia += '\n';
    gniazdo.write(linia.data(), static_cast<qint64>(linia.size()));
    if (!gniazdo.waitForBytesWritten(3000)) {
      std::cerr << "trvczytnik: kod nie został przekazany\n";
      return 1;
    }
  }
  gniazdo.disconnectFromServer();
  if (gniazdo.state() != QLocalSocket::UnconnectedState) gniazdo.waitForDisconnected(1000);
  return 0;
}
