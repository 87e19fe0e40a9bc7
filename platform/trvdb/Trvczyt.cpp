#include "trvdb/Trvczyt.h"

#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {

// The longest code a peer may write (bytes, without the line end) and the
// most codes kept: a longer line cuts the peer off unread, the oldest code
// goes first.
constexpr qint64 kMaksDlugoscKodu = 8192;
constexpr size_t kMaksKodow = 1000;

TTRVAktywneOkno& AktywneOkno() {
  static TTRVAktywneOkno okno;
  return okno;
}

// Only letters, digits, "-" and "_" of a user name reach the socket's name.
AnsiString OczyszczonaNazwa(const AnsiString& nazwa) {
  AnsiString wynik;
  for (unsigned char c : nazwa)
    wynik += (std::isalnum(c) || c == '-' || c == '_') ? static_cast<char>(c) : '_';
  return wynik;
}

AnsiString UzytkownikSystemu() {
  if (const passwd* pw = getpwuid(geteuid())) return pw->pw_name;
  return std::to_string(geteuid());
}

// A folder (not a link) of this program's user that no one else may enter.
bool FolderWlasny(const std::string& folder) {
  struct stat st {};
  if (folder.empty() || ::lstat(folder.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

// The user's runtime folder, else the user's own folder in the temporary
// folder, made for the user only; "" when neither is the user's own.
std::string FolderKanalu() {
  if (const char* x = std::getenv("XDG_RUNTIME_DIR"); x && *x && FolderWlasny(x)) return x;
  std::error_code ec;
  std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  const std::string folder = (tmp / ("trv-" + std::to_string(geteuid()))).string();
  ::mkdir(folder.c_str(), 0700);
  return FolderWlasny(folder) ? folder : std::string();
}

// The peer of a connection runs as this program's user.
bool TenSamUzytkownik(QLocalSocket* gniazdo) {
#ifdef SO_PEERCRED
  ucred cred{};
  socklen_t dl = sizeof cred;
  if (getsockopt(static_cast<int>(gniazdo->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &dl) != 0)
    return false;
  return cred.uid == geteuid();
#else
  (void)gniazdo;
  return true;
#endif
}

}  // namespace

TTRVAktywneOkno UstawAktywneOknoCzytnika(TTRVAktywneOkno aktywneOkno) {
  std::swap(AktywneOkno(), aktywneOkno);
  return aktywneOkno;
}

AnsiString NazwaKanaluCzytnika(const AnsiString& uzytkownik) {
  const AnsiString nazwa = "trvczytnik-" + OczyszczonaNazwa(uzytkownik.empty() ? UzytkownikSystemu() : uzytkownik);
  // TRV_CZYTNIK_DIR puts the socket into that folder (tests, private run folders).
  if (const char* folder = std::getenv("TRV_CZYTNIK_DIR"); folder && *folder) return AnsiString(folder) + "/" + nazwa;
  // Never a bare name: that would be a socket of the shared temporary folder.
  const std::string folder = FolderKanalu();
  return folder.empty() ? AnsiString() : AnsiString(folder) + "/" + nazwa;
}

TTRVKanalCzytnika::TTRVKanalCzytnika() = default;
TTRVKanalCzytnika::~TTRVKanalCzytnika() = default;

bool TTRVKanalCzytnika::Otworz(TTRVAktywneOkno aktywneOkno) {
  aktywneOkno_ = std::move(aktywneOkno);
  const QString nazwa = QString::fromStdString(NazwaKanaluCzytnika());
  if (nazwa.isEmpty()) return false;
  auto serwer = std::make_unique<QLocalServer>();
  serwer->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a program that ended is taken over; a live one is not.
  {
    QLocalSocket proba;
    proba.connectToServer(nazwa);
    if (proba.waitForConnected(200)) return false;
  }
  QLocalServer::removeServer(nazwa);
  if (!serwer->listen(nazwa)) return false;
  QLocalServer* s = serwer.get();
  QObject::connect(s, &QLocalServer::newConnection, s, [this, s] {
    while (QLocalSocket* gniazdo = s->nextPendingConnection()) {
      QObject::connect(gniazdo, &QLocalSocket::disconnected, gniazdo, &QObject::deleteLater);
      if (!TenSamUzytkownik(gniazdo)) {
        gniazdo->abort();
        continue;
      }
      // Never more than one code and its line end is gathered.
      gniazdo->setReadBufferSize(kMaksDlugoscKodu + 2);
      QObject::connect(gniazdo, &QLocalSocket::readyRead, gniazdo, [this, gniazdo] {
        for (;;) {
          if (!gniazdo->canReadLine()) {
            if (gniazdo->bytesAvailable() > kMaksDlugoscKodu + 1) gniazdo->abort();
            return;
          }
          AnsiString linia = gniazdo->readLine(kMaksDlugoscKodu + 3).toStdString();
          const bool cala = !linia.empty() && linia.back() == '\n';
          while (!linia.empty() && (linia.back() == '\n' || linia.back() == '\r')) linia.pop_back();
          if (!cala || static_cast<qint64>(linia.size()) > kMaksDlugoscKodu) {
            gniazdo->abort();
            return;
          }
          if (!Trim(linia).empty()) Przyjmij(linia);
        }
      });
    }
  });
  serwer_ = std::move(serwer);
  return true;
}

bool TTRVKanalCzytnika::Otwarty() const { return serwer_ && serwer_->isListening(); }

AnsiString TTRVKanalCzytnika::PelnaNazwa() const { return serwer_ ? serwer_->fullServerName().toStdString() : ""; }

void TTRVKanalCzytnika::Przyjmij(const AnsiString& kod) {
  const void* okno = aktywneOkno_ ? aktywneOkno_() : nullptr;
  if (!okno) return;
  if (kody_.size() >= kMaksKodow) kody_.pop_front();
  kody_.push_back({okno, SteadyMs(), kod});
}

bool TTRVKanalCzytnika::Podaj(const void* okno, AnsiString& kod, TDateTime wiek) {
  const std::int64_t teraz = SteadyMs();
  const std::int64_t granica = std::llround(static_cast<double>(wiek) * MSecsPerDay);
  while (!kody_.empty() && teraz - kody_.front().przyszedl > granica) kody_.pop_front();
  for (auto it = kody_.begin(); it != kody_.end(); ++it) {
    if (it->okno != okno) continue;
    kod = it->kod;
    kody_.erase(it);
    return true;
  }
  return false;
}

// ------------------------------------------------------------ the database object

bool TTRVBazaDanych::PodajKodDlaOknaWTimerze(const void* okno, AnsiString& kod, TDateTime czekanie, bool wTimerze) {
  (void)wTimerze;
  kod.clear();
  if (!kanalCzytnika_ && AktywneOkno()) {
    kanalCzytnika_ = std::make_shared<TTRVKanalCzytnika>();
    kanalCzytnika_->Otworz(AktywneOkno());
  }
  if (kanalCzytnika_ && kanalCzytnika_->Podaj(okno, kod, czekanie)) return true;
  if (!zrodloKodow_) return false;
  AnsiString dostarczony;
  if (!zrodloKodow_(okno, dostarczony)) return false;
  kod = dostarczony;
  return true;
}

TTRVZrodloKodow TTRVBazaDanych::UstawZrodloKodow(TTRVZrodloKodow zrodlo) {
  std::swap(zrodloKodow_, zrodlo);
  return zrodlo;
}
