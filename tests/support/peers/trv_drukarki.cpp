// trv_drukarki: the system's printers for tests, without a print server.
// It answers the printing system's client library (IPP over HTTP on a local
// socket: the client finds it through CUPS_SERVER) at the socket path given
// by --gniazdo, with the printers of the JSON script named by --skrypt,
// read anew at every request:
//   {"drukarki": ["Biuro", "Magazyn"],   the installed printers
//    "domyslna": "Biuro",                the default one (none when missing)
//    "zapis": "/tmp/.../zadania.txt"}    where the jobs are written down
// Every job is appended to "zapis" as one line: the printer's name, a tab,
// the job's title, a tab and the bytes of its document, of which the first
// four ("%PDF") tell what was printed. With --gotowy it writes "gotowy" to its
// standard output once it listens. It ends after 60 s without a request.
#include "tests/support/peers/SerwerPeera.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers print requests arriving over a local socket. Bytes gather per connection until Obsluz
// can cut out a whole HTTP request; Rozbierz turns its body into a Zadanie, Odpowiedz acts on it
// and builds the reply, which goes back on the same socket. The script path, job titles and job
// counter live here for the whole process, so a job opened in one request can be completed by a
// later one, even on another connection. main sets the script path before the event loop starts.
QString skrypt;
std::map<int, std::string> tytulyZadan;
int nastepneZadanie = 1;

struct Ustawienia {
  std::vector<std::string> drukarki;
  std::string domyslna;
  std::string zapis;
};

// A script that is missing or is not valid JSON gives empty settings rather than an error: no
// printers, no default, and jobs not written down.
Ustawienia Czytaj() {
  Ustawienia u;
  QFile f(skrypt);
  if (!f.open(QIODevice::ReadOnly)) return u;
  const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
  for (const QJsonValue& v : o.value("drukarki").toArray()) u.drukarki.push_back(v.toString().toStdString());
  u.domyslna = o.value("domyslna").toString().toStdString();
  u.zapis = o.value("zapis").toString().toStdString();
  return u;
}

// ---- the IPP message

struct Zadanie {
  int operacja = 0;
  uint32_t nr = 0;
  // Values by attribute name in order of arrival; the group an attribute came in is not kept.
  std::map<std::string, std::vector<std::string>> atrybuty;
  std::string dane;
};

// Big-endian pair at i; the caller makes sure that b[i + 1] exists. The casts to unsigned char
// keep bytes from 0x80 up from turning negative: 0x01 0x2C gives 300.
uint16_t Slowo(const std::string& b, size_t i) {
  return static_cast<uint16_t>((static_cast<unsigned char>(b[i]) << 8) | static_cast<unsigned char>(b[i + 1]));
}

// Returns false when a length points past the end of the body. The first eight bytes are the
// version (skipped), the operation and the request number.
bool Rozbierz(const std::string& b, Zadanie& z) {
  if (b.size() < 8) return false;
  z.operacja = Slowo(b, 2);
  z.nr = (static_cast<uint32_t>(Slowo(b, 4)) << 16) | Slowo(b, 6);
  size_t i = 8;
  std::string nazwa;
  while (i < b.size()) {
    const unsigned char znacznik = static_cast<unsigned char>(b[i++]);
    if (znacznik == 0x03) break;
    // Tags below 0x10 open a group and carry no name or value, so the next byte is a tag again.
    if (znacznik < 0x10) continue;
    if (i + 2 > b.size()) return false;
    const size_t dn = Slowo(b, i);
    i += 2;
    // The extra 2 covers the length field of the value, which is read right after the name. For
    // "job-name" with the value "Test", dn is 8 and dw is 4.
    if (i + dn + 2 > b.size()) return false;
    // An empty name marks a further value of the previous attribute, so nazwa keeps its last
    // content and the value joins the same list.
    if (dn) nazwa = b.substr(i, dn);
    i += dn;
    const size_t dw = Slowo(b, i);
    i += 2;
    if (i + dw > b.size()) return false;
    z.atrybuty[nazwa].push_back(b.substr(i, dw));
    i += dw;
  }
  z.dane = i < b.size() ? b.substr(i) : std::string();
  return true;
}

std::string Dwa(size_t n) { return {static_cast<char>((n >> 8) & 0xFF), static_cast<char>(n & 0xFF)}; }

std::string Atrybut(unsigned char znacznik, const std::string& nazwa, const std::string& wartosc) {
  return std::string(1, static_cast<char>(znacznik)) + Dwa(nazwa.size()) + nazwa + Dwa(wartosc.size()) + wartosc;
}

// Four bytes, high byte first, as IPP stores integers: 258 becomes 00 00 01 02.
std::string Liczba(int v) {
  const auto u = static_cast<uint32_t>(v);
  return {static_cast<char>(u >> 24), static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 8) & 0xFF),
          static_cast<char>(u & 0xFF)};
}

std::string GrupaDrukarki(const std::string& d) {
  return "\x04" + Atrybut(0x42, "printer-name", d) +
         Atrybut(0x45, "printer-uri-supported", "ipp://localhost/printers/" + d) +
         Atrybut(0x45, "device-uri", "file:///dev/null") + Atrybut(0x23, "printer-type", Liczba(4)) +
         Atrybut(0x23, "printer-state", Liczba(3)) + Atrybut(0x22, "printer-is-accepting-jobs", std::string(1, '\x01')) +
         Atrybut(0x41, "printer-info", d) + Atrybut(0x41, "printer-make-and-model", "Drukarka testowa");
}

std::string DrukarkaZAdresu(const Zadanie& z) {
  auto it = z.atrybuty.find("printer-uri");
  if (it == z.atrybuty.end() || it->second.empty()) return {};
  const std::string& adres = it->second.front();
  return adres.substr(adres.rfind('/') + 1);
}

void Zapisz(const Ustawienia& u, const std::string& drukarka, const std::string& tytul, const std::string& dane) {
  if (u.zapis.empty()) return;
  QFile f(QString::fromStdString(u.zapis));
  if (!f.open(QIODevice::Append)) return;
  f.write(QByteArray::fromStdString(drukarka + "\t" + tytul + "\t" + dane.substr(0, 4) + "\n"));
}

// The script is read once per request, so a test can change the printers while the program runs.
// An operation not listed below gets status 0 and no group of its own.
std::string Odpowiedz(const Zadanie& z) {
  const Ustawienia u = Czytaj();
  auto jest = [&](const std::string& d) {
    for (const std::string& n : u.drukarki)
      if (n == d) return true;
    return false;
  };
  uint16_t status = 0;
  std::string grupy;
  switch (z.operacja) {
    case 0x4002:  // the printers
      for (const std::string& d : u.drukarki) grupy += GrupaDrukarki(d);
      break;
    case 0x4001:  // the default printer
      if (!u.domyslna.empty() && jest(u.domyslna))
        grupy += GrupaDrukarki(u.domyslna);
      else
        status = 0x0406;
      break;
    case 0x000B: {  // one printer's attributes
      const std::string d = DrukarkaZAdresu(z);
      if (jest(d))
        grupy += GrupaDrukarki(d);
      else
        status = 0x0406;
      break;
    }
    case 0x0002:    // a job with its document
    case 0x0005: {  // a job whose document follows
      const std::string d = DrukarkaZAdresu(z);
      if (!jest(d)) {
        status = 0x0406;
        break;
      }
      const int nr = nastepneZadanie++;
      auto t = z.atrybuty.find("job-name");
      tytulyZadan[nr] = t == z.atrybuty.end() || t->second.empty() ? std::string() : t->second.front();
      // Here the document came in the same request. For 0x0005 nothing is written yet; the title
      // waits in tytulyZadan until 0x0006 brings the document.
      if (z.operacja == 0x0002) Zapisz(u, d, tytulyZadan[nr], z.dane);
      grupy += "\x02" + Atrybut(0x21, "job-id", Liczba(nr)) +
               Atrybut(0x45, "job-uri", "ipp://localhost/jobs/" + std::to_string(nr)) +
               Atrybut(0x23, "job-state", Liczba(3));
      break;
    }
    case 0x0006: {  // the document of a job
      auto j = z.atrybuty.find("job-id");
      // Job numbers start at 1, so 0, left when no four-byte job-id came, finds an empty title.
      int nr = 0;
      if (j != z.atrybuty.end() && j->second.front().size() == 4)
        nr = static_cast<int>((static_cast<uint32_t>(Slowo(j->second.front(), 0)) << 16) | Slowo(j->second.front(), 2));
      Zapisz(u, DrukarkaZAdresu(z), tytulyZadan[nr], z.dane);
      grupy += "\x02" + Atrybut(0x21, "job-id", Liczba(nr)) + Atrybut(0x23, "job-state", Liczba(9));
      break;
    }
    default:
      break;
  }
  std::string odp;
  odp += '\x02';
  // Appended as a char on purpose: as a string literal, a zero byte would end the text and add
  // nothing.
  odp += '\x00';
  odp += Dwa(status);
  // The client's request number goes back unchanged, which is how it pairs the reply with its
  // request.
  odp += Liczba(static_cast<int>(z.nr));
  odp += "\x01" + Atrybut(0x47, "attributes-charset", "utf-8") + Atrybut(0x48, "attributes-natural-language", "pl");
  odp += grupy;
  odp += '\x03';
  return odp;
}

// ---- HTTP on one connection

struct Polaczenie {
  std::string bufor;
  // Set once "100 Continue" was sent for the request now arriving, since Obsluz reads its headers
  // again with every new piece of the body.
  bool kontynuacja = false;
};

// nazwa must be in lower case. The value comes back in lower case too, so "Chunked" equals
// "chunked"; a missing header reads as empty.
std::string Naglowek(const std::string& naglowki, const std::string& nazwa) {
  size_t od = 0;
  while (od < naglowki.size()) {
    size_t koniec = naglowki.find("\r\n", od);
    if (koniec == std::string::npos) koniec = naglowki.size();
    const std::string linia = naglowki.substr(od, koniec - od);
    const size_t dwukropek = linia.find(':');
    if (dwukropek != std::string::npos) {
      std::string n = linia.substr(0, dwukropek);
      for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (n == nazwa) {
        std::string w = linia.substr(dwukropek + 1);
        while (!w.empty() && w.front() == ' ') w.erase(0, 1);
        for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return w;
      }
    }
    od = koniec + 2;
  }
  return {};
}

// Handles every complete request in the buffer.
void Obsluz(QLocalSocket* s, Polaczenie& p) {
  // Each return below leaves the buffer untouched, so an incomplete request is parsed from its
  // start when more bytes arrive.
  for (;;) {
    const size_t koniecNaglowkow = p.bufor.find("\r\n\r\n");
    if (koniecNaglowkow == std::string::npos) return;
    const std::string naglowki = p.bufor.substr(0, koniecNaglowkow + 2);
    const std::string zadanie = naglowki.substr(0, naglowki.find("\r\n"));
    if (!p.kontynuacja && Naglowek(naglowki, "expect").rfind("100", 0) == 0) {
      s->write("HTTP/1.1 100 Continue\r\n\r\n");
      p.kontynuacja = true;
    }
    size_t i = koniecNaglowkow + 4;
    std::string cialo;
    if (Naglowek(naglowki, "transfer-encoding") == "chunked") {
      for (;;) {
        const size_t kl = p.bufor.find("\r\n", i);
        if (kl == std::string::npos) return;
        const size_t n = std::stoul(p.bufor.substr(i, kl - i), nullptr, 16);
        // Size line, data and closing line break must all be there. In "5\r\nabcde\r\n0\r\n\r\n",
        // counted from 0, the first chunk moves i to 10 and the zero chunk to 15, the end of the
        // body.
        if (p.bufor.size() < kl + 2 + n + 2) return;
        cialo += p.bufor.substr(kl + 2, n);
        i = kl + 2 + n + 2;
        if (n == 0) break;
      }
    } else {
      const std::string dl = Naglowek(naglowki, "content-length");
      const size_t n = dl.empty() ? 0 : std::stoul(dl);
      if (p.bufor.size() < i + n) return;
      cialo = p.bufor.substr(i, n);
      i += n;
    }
    // Removed before it is judged, so a refused request is not met again and the loop goes on with
    // the next one in the buffer.
    p.bufor.erase(0, i);
    p.kontynuacja = false;
    if (zadanie.rfind("POST", 0) != 0) {
      s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
      continue;
    }
    Zadanie z;
    if (!Rozbierz(cialo, z)) {
      s->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
      continue;
    }
    const std::string odp = Odpowiedz(z);
    s->write(QByteArray::fromStdString("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                                       std::to_string(odp.size()) + "\r\n\r\n" + odp));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString gniazdo;
  bool zglosGotowosc = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--gniazdo" && i + 1 < argc) gniazdo = QString::fromLocal8Bit(argv[++i]);
    else if (a == "--skrypt" && i + 1 < argc) skrypt = QString::fromLocal8Bit(argv[++i]);
    else if (a == "--gotowy") zglosGotowosc = true;
  }
  // Exit code 2 means no socket name or a failed listen; the idle limit ends with 1.
  if (gniazdo.isEmpty()) return 2;
  QLocalServer serwer;
  if (!trvpeer::Nasluchuj(serwer, gniazdo, "trv_drukarki")) return 2;
  // Must follow Nasluchuj: the waiting test may connect as soon as it reads the line.
  if (zglosGotowosc) trvpeer::ZglosGotowosc();
  QTimer bezczynnosc;
  trvpeer::OdliczajBezczynnosc(bezczynnosc, 60000);
  QObject::connect(&serwer, &QLocalServer::newConnection, &app, [&] {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* s = serwer.nextPendingConnection()) {
      // Owned by the readyRead handler, so the buffer lives as long as its socket's connection to
      // that handler.
      auto p = std::make_shared<Polaczenie>();
      QObject::connect(s, &QLocalSocket::readyRead, s, [s, p, &bezczynnosc] {
        // Any arriving bytes restart the idle limit, not just a complete request.
        bezczynnosc.start();
        p->bufor += s->readAll().toStdString();
        Obsluz(s, *p);
      });
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    }
  });
  return app.exec();
}
