/*
 * Holds one conversation with a local server over a stream socket, one blocking command and reply
 * at a time. OpenLink checks the names, the socket folder and the user behind the peer, then sends
 * INIT; Request, Poke and Execute need that link and reuse its socket. Each builds a header line
 * and hands it to Transakcja, which sends it, waits and returns the reply's data. Transport
 * trouble goes through Blad, which drops the socket, while an ERR reply raises and keeps the link.
 */
#include "qx7files/Mddecli.h"

#include <QElapsedTimer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The name becomes the last part of the socket's path, so separators, "." and ".." are refused:
// they could lead out of the folder. Bytes above 127 pass, as c is unsigned.
bool CzystaNazwaPliku(const std::string& nazwa) {
  if (nazwa.empty() || nazwa == "." || nazwa == ".." || nazwa.size() > 100) return false;
  for (unsigned char c : nazwa)
    if (c < ' ' || c == '/' || c == '\\') return false;
  return true;
}

}  // namespace

TMDDEClient::TMDDEClient(TComponent* owner) : TComponent(owner) {}

TMDDEClient::~TMDDEClient() { CloseLink(); }

void TMDDEClient::SetServiceName(const AnsiString& nazwa) {
  if (nazwa != service_) CloseLink();
  service_ = nazwa;
}

void TMDDEClient::SetTopicName(const AnsiString& nazwa) {
  if (nazwa != topic_) CloseLink();
  topic_ = nazwa;
}

bool TMDDEClient::GetConnected() const { return socket_ && socket_->state() == QLocalSocket::ConnectedState; }

bool TMDDEClient::CzyPoprawnaNazwa(const AnsiString& item) {
  if (item.empty() || item.size() > 32) return false;
  for (unsigned char c : item)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

AnsiString TMDDEClient::KatalogGniazd() {
  namespace fs = std::filesystem;
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  fs::path baza;
  if (xdg && *xdg) {
    baza = xdg;
  } else {
    // The user id keeps the folders of several users apart in the shared temporary folder.
    baza = fs::temp_directory_path() / ("trv-" + std::to_string(::getuid()));
    ::mkdir(baza.c_str(), 0700);
  }
  const fs::path katalog = baza / "trv-etykiety";
  ::mkdir(katalog.c_str(), 0700);
  // The mkdir results are ignored because an existing folder is normal; these checks decide. lstat
  // does not follow a link, so a link in place of either folder fails S_ISDIR.
  for (const fs::path& p : {baza, katalog}) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
      throw EMDDEError("Brak folderu gniazd serwerów: " + p.string());
    // The mask 077 keeps the group and other bits: 0700 gives 0 and passes, 0750 gives 050 and is
    // refused.
    if (st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
      throw EMDDEError("Folder gniazd serwerów jest dostępny dla innych użytkowników: " + p.string());
  }
  return katalog.string();
}

AnsiString TMDDEClient::SciezkaGniazda(const AnsiString& usluga) {
  if (!CzystaNazwaPliku(usluga)) throw EMDDEError("Niedozwolona nazwa serwera: '" + usluga + "'");
  return KatalogGniazd() + "/" + usluga;
}

// Closes before raising: after a timeout or a malformed reply, a late answer left in the stream
// would be read as the reply to the next command.
void TMDDEClient::Blad(const std::string& tekst) {
  CloseLink();
  throw EMDDEError("Serwer '" + service_ + "': " + tekst);
}

void TMDDEClient::OpenLink() {
  if (GetConnected()) return;
  CloseLink();
  if (!CzyPoprawnaNazwa(topic_)) throw EMDDEError("Niedozwolona nazwa tematu: '" + topic_ + "'");
  const AnsiString sciezka = SciezkaGniazda(service_);
  socket_ = std::make_unique<QLocalSocket>();
  socket_->connectToServer(QString::fromStdString(sciezka));
  if (!socket_->waitForConnected(LimitPolaczenia)) Blad("brak połączenia");
  // The program at the other end runs as this user.
  struct ucred cred {};
  socklen_t dl = sizeof cred;
  if (::getsockopt(static_cast<int>(socket_->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &dl) != 0 ||
      cred.uid != ::getuid())
    Blad("program serwera działa jako inny użytkownik");
  Transakcja("INIT " + topic_, {});
}

void TMDDEClient::CloseLink() {
  if (!socket_) return;
  socket_->abort();
  socket_.reset();
}

AnsiString TMDDEClient::Transakcja(const std::string& naglowek, const std::string& dane) {
  if (!socket_ || socket_->state() != QLocalSocket::ConnectedState) Blad("brak połączenia");
  QElapsedTimer zegar;
  zegar.start();
  // One budget covers sending, header and data together: if sending took 300 ms of the 2000, the
  // reply has 1700 left.
  auto zostalo = [&] { return LimitTransakcji - static_cast<int>(zegar.elapsed()); };
  QByteArray wyjscie = QByteArray::fromStdString(naglowek);
  wyjscie += '\n';
  wyjscie += QByteArray::fromStdString(dane);
  socket_->write(wyjscie);
  while (socket_->bytesToWrite() > 0)
    if (zostalo() <= 0 || !socket_->waitForBytesWritten(zostalo())) Blad("serwer nie przyjął polecenia");
  // The header line of the reply.
  QByteArray linia;
  for (;;) {
    // Looked at before waiting, since the whole line may already be in the buffer and no further
    // data would come.
    if (socket_->canReadLine()) {
      linia = socket_->readLine(64);
      break;
    }
    if (socket_->bytesAvailable() > 32) Blad("niepoprawna odpowiedź");
    if (zostalo() <= 0 || !socket_->waitForReadyRead(zostalo())) Blad("serwer nie odpowiedział");
  }
  linia.chop(1);
  // For "OK 5" the space is at 2, slowo is "OK" and n is 5, the number of data bytes that follow
  // the line. A missing space gives -1 and is refused below.
  const int spacja = linia.indexOf(' ');
  const QByteArray slowo = linia.left(spacja);
  bool ok = false;
  const qint64 n = spacja > 0 ? linia.mid(spacja + 1).toLongLong(&ok) : 0;
  if (spacja <= 0 || !ok || n < 0 || n > MaksDanych || (slowo != "OK" && slowo != "ERR")) Blad("niepoprawna odpowiedź");
  QByteArray wynik;
  while (wynik.size() < n) {
    // Data that came along with the header is used first; waiting is only for bytes still on their
    // way.
    if (socket_->bytesAvailable() == 0 && (zostalo() <= 0 || !socket_->waitForReadyRead(zostalo())))
      Blad("serwer nie odpowiedział");
    wynik += socket_->read(n - wynik.size());
  }
  // The reply has been read to its end here, so the socket stays usable for the next command.
  if (slowo == "ERR") throw EMDDEError(wynik.toStdString());
  return wynik.toStdString();
}

AnsiString TMDDEClient::Request(const AnsiString& item) {
  if (!CzyPoprawnaNazwa(item)) throw EMDDEError("Niedozwolona nazwa zmiennej: '" + item + "'");
  return Transakcja("REQ " + item, {});
}

void TMDDEClient::Poke(const AnsiString& item, const AnsiString& wartosc) {
  if (!CzyPoprawnaNazwa(item)) throw EMDDEError("Niedozwolona nazwa zmiennej: '" + item + "'");
  if (wartosc.size() > static_cast<size_t>(MaksDanych)) throw EMDDEError("Za długa wartość zmiennej '" + item + "'");
  // The size in the header tells where the value ends, so it may contain line breaks.
  Transakcja("POKE " + item + " " + std::to_string(wartosc.size()), wartosc);
}

void TMDDEClient::Execute(const AnsiString& polecenie) {
  if (polecenie.size() > static_cast<size_t>(MaksDanych)) throw EMDDEError("Za długie polecenie");
  Transakcja("EXEC " + std::to_string(polecenie.size()), polecenie);
}
