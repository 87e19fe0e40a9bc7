#pragma once
// TTRVSterownikZewnetrzny: a driver record whose entry points are requests
// to a driver program over a local socket (the protocol is in README.md).
// At connection the program describes itself (kind, names, context, its
// entry points, windows, rate slots, EDI flags); the record then sets only
// the function members of the entry points the program has. Objects handed
// to the driver travel as numbers the record gives them; the messages of
// each reply are kept for the owner of the call (the object it was about, or
// the object a connection was opened for) and read through Komunikaty.
//
// Safe by construction: every reply is one bounded line of JSON, texts that
// come back are cut at 300 characters, the socket lives in a folder only this
// user can open, a program running as another user is refused, and a
// program that stops answering makes the call raise after Limit ms.
#include "devices/Utrvster.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

class QJsonArray;
class QJsonObject;
class QProcess;

class TTRVSterownikZewnetrzny : public TTRVSterownik {
public:
  // Connects to the driver program listening at the socket path and asks it
  // to describe itself; raises when the folder is open to others, the
  // program runs as another user or does not answer.
  explicit TTRVSterownikZewnetrzny(const AnsiString& gniazdo, int limitMs = 1500);
  ~TTRVSterownikZewnetrzny() override;

  // Starts the program named nazwa (letters, digits, "_", "-" and "." only;
  // no path) from the folder katalog, without a shell, with a socket in a
  // new private folder, and connects to it. argumenty follow "--gniazdo PATH".
  static std::unique_ptr<TTRVSterownikZewnetrzny> Uruchom(const AnsiString& katalog, const AnsiString& nazwa,
                                                          const std::vector<AnsiString>& argumenty,
                                                          int limitMs = 1500);

  int Typ() override { return typ_; }

  // The number an object travels as (0 for nil).
  int NumerObiektu(TObject* obiekt);
  // How long a call waits for its answer.
  int Limit;
  // Longest reply accepted, in bytes.
  static constexpr int MaksOdpowiedzi = 64 * 1024;

private:
  struct Odpowiedz;
  // One request and its answer; the reply's messages go to wlasciciel.
  Odpowiedz Wywolaj(const char* funkcja, const QJsonArray& argumenty, TObject* wlasciciel);
  // The answered number of an entry point that answers an int; beyond it
  // the call fails.
  int Wynik(const Odpowiedz& r) const;
  void Opisz();
  void UstawFunkcje(const QJsonArray& funkcje);

  std::string gniazdo_;
  std::mutex mutex_;
  int typ_ = 0;
  std::map<TObject*, int> numery_;
  int nastepnyNumer_ = 1;
  // The owner each connection handle was opened for.
  std::map<TTRVUchwyt, TObject*> wlascicielePolaczen_;
  // A program this record started, and its private folder.
  std::unique_ptr<QProcess> proces_;
  std::string katalog_;
};
