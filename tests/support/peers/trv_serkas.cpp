// trv_serkas: a till server for tests. It opens the database file given by
// --baza and follows the JSON script given by --skrypt:
//   {"kasa": 4, "kroki": [
//     {"czekaj": true}                        wait (10 s at most) for a waiting order
//     {"stan": "A"}                           move the taken order to that state
//     {"komunikaty": ["EBłąd", "WUwaga"]}     write "_K" messages of the taken order
//     {"uwzglednij": "N008053"}               set KiedyUwzgl of that schedule entry to now
//   ]}
// It answers 0 when every step was done.
#include "trvdb/Plsqlite.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

// Plays the till server's side of an order exchange held in table KasPar. main loads the script
// and opens the shared connection db, then takes the steps in their order, reading through Jeden
// and writing through Wykonaj. A "czekaj" step leaves the found order's name in zlecenie, which
// "stan" and "komunikaty" work on, so it has to come before them; "uwzglednij" needs no order. The
// first step that cannot be done ends the program with an exit code of its own.
sqlite3* db = nullptr;

// Gives the first column of the first row. An empty text stands alike for a statement that does
// not prepare, no row, a NULL and an empty value; an empty argument is left unbound, which SQLite
// reads as NULL.
std::string Jeden(const std::string& sql, const std::string& arg1 = {}, const std::string& arg2 = {}) {
  sqlite3_stmt* st = nullptr;
  std::string wynik;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return "";
  if (!arg1.empty()) sqlite3_bind_text(st, 1, arg1.c_str(), -1, SQLITE_TRANSIENT);
  if (!arg2.empty()) sqlite3_bind_text(st, 2, arg2.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
    wynik = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  return wynik;
}

// True means that the statement ran to its end, which an update matching no row does too. An empty
// argument is skipped without using up a parameter number.
bool Wykonaj(const std::string& sql, const std::string& a = {}, const std::string& b = {},
             const std::string& c = {}) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return false;
  int i = 1;
  for (const std::string* s : {&a, &b, &c})
    if (!s->empty()) sqlite3_bind_text(st, i++, s->c_str(), -1, SQLITE_TRANSIENT);
  const int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

// Fourteen digits of local time, 24-hour clock, so that such texts sort in the order of time.
std::string Teraz() { return QDateTime::currentDateTime().toString("yyyyMMddhhmmss").toStdString(); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  QString baza, skrypt;
  // Options come in pairs of name and value; a last name without a value is ignored.
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--baza") baza = args[i + 1];
    if (args[i] == "--skrypt") skrypt = args[i + 1];
  }
  QFile plik(skrypt);
  if (!plik.open(QIODevice::ReadOnly)) return 2;
  const QJsonObject s = QJsonDocument::fromJson(plik.readAll()).object();
  if (sqlite3_open(baza.toUtf8().constData(), &db) != SQLITE_OK) return 2;
  TRVZarejestrujPL(db);
  // The program under test writes the same file; a lock it holds is waited out for up to 5 s
  // instead of failing the step at once.
  sqlite3_busy_timeout(db, 5000);
  const std::string kasa = std::to_string(s.value("kasa").toInt());
  std::string zlecenie;  // the "_Z..." name of the order taken
  for (const auto& k : s.value("kroki").toArray()) {
    const QJsonObject krok = k.toObject();
    if (krok.contains("czekaj")) {
      QElapsedTimer zegar;
      zegar.start();
      // With an order already taken the loop is not entered, so a later "czekaj" passes at once
      // and keeps that order.
      while (zlecenie.empty() && zegar.elapsed() < 10000) {
        // A value beginning with W marks a waiting order; of several, the one lowest by name is
        // taken.
        zlecenie = Jeden("select ParNazwa from KasPar where KasaId = " + kasa +
                         " and ParNazwa like '[_]Z%' and substr(ParWartosc, 1, 1) = 'W' order by ParNazwa");
        if (zlecenie.empty()) QThread::msleep(50);
      }
      if (zlecenie.empty()) return 3;
    }
    if (krok.contains("stan")) {
      const std::string naglowek = Jeden("select ParWartosc from KasPar where KasaId = " + kasa +
                                         " and ParNazwa = ?", zlecenie);
      if (naglowek.empty()) return 4;
      // Only the text before the first semicolon is replaced: with state A, "W;x;y" becomes
      // "A;x;y".
      const std::string nowy = krok.value("stan").toString().toStdString() + naglowek.substr(naglowek.find(';'));
      if (!Wykonaj("update KasPar set ParWartosc = ? where KasaId = " + kasa + " and ParNazwa = ?", nowy, zlecenie))
        return 5;
    }
    if (krok.contains("komunikaty")) {
      // Dropping "_Z" leaves the order's own part: "_Z12" gives "12" and its messages "_K12_001",
      // "_K12_002". The numbers start again at 001 in each step.
      const std::string id = zlecenie.substr(2);
      int nr = 0;
      for (const auto& t : krok.value("komunikaty").toArray()) {
        char przyrostek[16];
        std::snprintf(przyrostek, sizeof przyrostek, "%03d", ++nr);
        if (!Wykonaj("insert into KasPar (KasaId, ParNazwa, ParWartosc) values (" + kasa + ", ?, ?)",
                     "_K" + id + "_" + przyrostek, t.toString().toStdString()))
          return 6;
      }
    }
    if (krok.contains("uwzglednij")) {
      const std::string nazwa = krok.value("uwzglednij").toString().toStdString();
      const std::string wpis =
          Jeden("select ParWartosc from Konfig where ParGrupa = 'HarmonogramSerKas' and ParNazwa = ?", nazwa);
      // Position of the second semicolon: "a;b;old" keeps "a;b;" and gets the present time after
      // it. Without a first semicolon npos + 1 wraps to 0, the search runs again from the start,
      // finds nothing, and the step ends with 7.
      const size_t drugi = wpis.find(';', wpis.find(';') + 1);
      if (drugi == std::string::npos) return 7;
      if (!Wykonaj("update Konfig set ParWartosc = ? where ParGrupa = 'HarmonogramSerKas' and ParNazwa = ?",
                   wpis.substr(0, drugi + 1) + Teraz(), nazwa))
        return 8;
    }
  }
  sqlite3_close(db);
  return 0;
}
