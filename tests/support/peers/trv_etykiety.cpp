// trv_etykiety: a label server for tests. It listens at the socket of its
// service (its own file name, or --usluga NAME) in the label servers' socket
// folder and speaks the protocol of platform/qx7files/README.md. It appends
// every byte it receives to the file named by TRV_ETYKIETY_ZAPIS and follows
// the JSON script named by TRV_ETYKIETY_SKRYPT:
//   {"zmienne": {"blad": "...", "ile_w_buf": " 3 "},   initial variables
//    "zajety": {"tekst": "Drukuje", "razy": 3},        the next reads of "zajety" answer busy
//    "po": {"zeruj": {"zmienne": {...}, "zajety": 2}},  what a command sets afterwards
//    "odmowa": {"cena_det": "Brak zmiennej"},           requests and writes of the item answer ERR
//    "odmowa_polecen": {"drukuj": "Brak papieru"},      commands answering ERR
//    "milczy_po": 2}                                    after that many replies it answers nothing
// With --gotowy it writes "gotowy" to its standard output once it listens.
// "maluj" adds "ilosc" labels (1 when empty) to the page buffer, "drukuj"
// and "zeruj" empty it, "zamknij" ends the program once its client has left. The server
// also ends after 30 s without a connection.
#include "qx7files/Mddecli.h"
#include "tests/support/peers/SerwerPeera.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

QJsonObject skrypt;
std::map<std::string, std::string> zmienne;
std::string tekstZajetosci;
int zajetyRazy = 0;
int wBuforze = 0;
// Replies left before the server falls silent (negative: never).
int milczyPo = -1;
// "zamknij" came: the program ends when its client leaves (2 s at most).
bool zamykanie = false;
QFile zapis;

void UstawBufor(int n) {
  wBuforze = n;
  zmienne["ile_w_buf"] = std::to_string(n);
}

std::string Odczytaj(const std::string& item) {
  if (item == "zajety" && zajetyRazy > 0) {
    --zajetyRazy;
    return tekstZajetosci;
  }
  auto it = zmienne.find(item);
  return it == zmienne.end() ? std::string() : it->second;
}

void Po(const std::string& polecenie) {
  const QJsonObject po = skrypt.value("po").toObject().value(QString::fromStdString(polecenie)).toObject();
  const QJsonObject z = po.value("zmienne").toObject();
  for (auto it = z.begin(); it != z.end(); ++it) zmienne[it.key().toStdString()] = it.value().toString().toStdString();
  if (po.contains("zajety")) zajetyRazy = po.value("zajety").toInt();
}

// One client: its unread bytes and whether it opened the topic.
struct Klient {
  QByteArray bufor;
  bool otwarty = false;
};

void Odpowiedz(QLocalSocket* s, bool ok, const std::string& dane) {
  if (milczyPo == 0) return;
  if (milczyPo > 0) --milczyPo;
  s->write(QByteArray::fromStdString((ok ? "OK " : "ERR ") + std::to_string(dane.size()) + "\n" + dane));
  s->flush();
}

std::string Odmowa(const char* grupa, const std::string& nazwa) {
  const QJsonValue v = skrypt.value(grupa).toObject().value(QString::fromStdString(nazwa));
  return v.isString() ? v.toString().toStdString() : std::string();
}

// Handles the complete messages at the front of the buffer.
void Obsluz(QLocalSocket* s, Klient& k) {
  for (;;) {
    const int koniec = k.bufor.indexOf('\n');
    if (koniec < 0) return;
    const std::string linia = k.bufor.left(koniec).toStdString();
    const size_t spacja = linia.find(' ');
    const std::string slowo = linia.substr(0, spacja);
    const std::string reszta = spacja == std::string::npos ? std::string() : linia.substr(spacja + 1);
    std::string item = reszta;
    size_t n = 0;
    if (slowo == "POKE") {
      const size_t sp = reszta.rfind(' ');
      item = reszta.substr(0, sp);
      n = std::strtoul(reszta.c_str() + sp + 1, nullptr, 10);
    } else if (slowo == "EXEC") {
      n = std::strtoul(reszta.c_str(), nullptr, 10);
    }
    if (k.bufor.size() < koniec + 1 + static_cast<qsizetype>(n)) return;
    const std::string dane = k.bufor.mid(koniec + 1, n).toStdString();
    k.bufor.remove(0, koniec + 1 + n);
    if (slowo == "INIT") {
      k.otwarty = reszta == "ETYKIETY";
      Odpowiedz(s, k.otwarty, k.otwarty ? "" : "Nieznany temat");
    } else if (!k.otwarty) {
      Odpowiedz(s, false, "Temat nie jest otwarty");
    } else if (slowo == "REQ") {
      const std::string odmowa = Odmowa("odmowa", item);
      Odpowiedz(s, odmowa.empty(), odmowa.empty() ? Odczytaj(item) : odmowa);
    } else if (slowo == "POKE") {
      const std::string odmowa = Odmowa("odmowa", item);
      if (odmowa.empty()) zmienne[item] = dane;
      Odpowiedz(s, odmowa.empty(), odmowa);
    } else if (slowo == "EXEC") {
      const std::string odmowa = Odmowa("odmowa_polecen", dane);
      if (!odmowa.empty()) {
        Odpowiedz(s, false, odmowa);
        continue;
      }
      if (dane == "maluj") {
        const int ilosc = std::atoi(zmienne["ilosc"].c_str());
        UstawBufor(wBuforze + (ilosc > 0 ? ilosc : 1));
      } else if (dane == "drukuj" || dane == "zeruj") {
        UstawBufor(0);
      }
      Po(dane);
      Odpowiedz(s, true, "");
      if (dane == "zamknij") zamykanie = true;
    } else {
      Odpowiedz(s, false, "Nieznane polecenie");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::string usluga = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
  bool zglosGotowosc = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--usluga" && i + 1 < argc) usluga = argv[i + 1];
    if (std::string(argv[i]) == "--gotowy") zglosGotowosc = true;
  }

  if (const char* plik = std::getenv("TRV_ETYKIETY_SKRYPT"); plik && *plik) {
    QFile f(QString::fromLocal8Bit(plik));
    if (f.open(QIODevice::ReadOnly)) skrypt = QJsonDocument::fromJson(f.readAll()).object();
  }
  UstawBufor(0);
  const QJsonObject z = skrypt.value("zmienne").toObject();
  for (auto it = z.begin(); it != z.end(); ++it) zmienne[it.key().toStdString()] = it.value().toString().toStdString();
  tekstZajetosci = skrypt.value("zajety").toObject().value("tekst").toString().toStdString();
  zajetyRazy = skrypt.value("zajety").toObject().value("razy").toInt();
  milczyPo = skrypt.value("milczy_po").toInt(-1);
  if (const char* plik = std::getenv("TRV_ETYKIETY_ZAPIS"); plik && *plik) {
    zapis.setFileName(QString::fromLocal8Bit(plik));
    if (!zapis.open(QIODevice::Append)) return 2;
  }

  std::string sciezka;
  try {
    sciezka = TMDDEClient::SciezkaGniazda(usluga);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trv_etykiety: %s\n", e.what());
    return 2;
  }
  QLocalServer serwer;
  if (!trvpeer::Nasluchuj(serwer, QString::fromStdString(sciezka), "trv_etykiety")) return 2;
  // The socket file appears at bind, before the server listens; only now
  // does a connection succeed.
  if (zglosGotowosc) trvpeer::ZglosGotowosc();
  QTimer bezczynnosc;
  trvpeer::OdliczajBezczynnosc(bezczynnosc, 30000);
  int polaczen = 0;
  QObject::connect(&serwer, &QLocalServer::newConnection, &app, [&] {
    while (QLocalSocket* s = serwer.nextPendingConnection()) {
      ++polaczen;
      bezczynnosc.stop();
      auto klient = std::make_shared<Klient>();
      QObject::connect(s, &QLocalSocket::readyRead, s, [s, klient] {
        const QByteArray dane = s->readAll();
        if (zapis.isOpen()) {
          zapis.write(dane);
          zapis.flush();
        }
        klient->bufor += dane;
        Obsluz(s, *klient);
        if (zamykanie) QTimer::singleShot(2000, [] { QCoreApplication::exit(0); });
      });
      QObject::connect(s, &QLocalSocket::disconnected, s, [s, &polaczen, &bezczynnosc] {
        s->deleteLater();
        if (zamykanie) QCoreApplication::exit(0);
        if (--polaczen == 0) bezczynnosc.start();
      });
    }
  });
  const int wynik = app.exec();
  serwer.close();
  return wynik;
}
