#pragma once
// TMDDEClient: one conversation with a server program over a local stream
// socket, in the small line protocol written down in README.md. The client
// sees text in and text out, or an exception (EMDDEError).
//
// The socket of a service is <runtime folder>/trv-etykiety/<service>; the
// folder is created for this user only, and a folder open to others or a
// server running as another user is refused.
#include "vcl/core/Classes.h"
#include "vcl/core/SysUtils.h"

#include <memory>

class QLocalSocket;

class EMDDEError : public Exception {
public:
  using Exception::Exception;
};

class TMDDEClient : public TComponent {
public:
  explicit TMDDEClient(TComponent* owner = nullptr);
  ~TMDDEClient() override;

  AnsiString GetServiceName() const { return service_; }
  // Changing the service of an open conversation closes it.
  void SetServiceName(const AnsiString& nazwa);
  AnsiString GetTopicName() const { return topic_; }
  void SetTopicName(const AnsiString& nazwa);
  bool GetConnected() const;

  // Connects to the service and opens the topic; raises EMDDEError.
  void OpenLink();
  void CloseLink();

  // The item's text as the server sends it.
  AnsiString Request(const AnsiString& item);
  void Poke(const AnsiString& item, const AnsiString& wartosc);
  void Execute(const AnsiString& polecenie);

  // The folder of the services' sockets, created (0700) when missing;
  // raises when it is not this user's own and closed to others.
  static AnsiString KatalogGniazd();
  // The socket of a service; raises for a name that is not a plain file name.
  static AnsiString SciezkaGniazda(const AnsiString& usluga);
  // A valid item name: 1 to 32 letters, digits or "_".
  static bool CzyPoprawnaNazwa(const AnsiString& item);

  static constexpr int MaksDanych = 65536;
  static constexpr int LimitTransakcji = 2000;
  static constexpr int LimitPolaczenia = 1000;

private:
  // Sends the header line (and data) and reads the reply's data; an ERR reply raises.
  AnsiString Transakcja(const std::string& naglowek, const std::string& dane);
  [[noreturn]] void Blad(const std::string& tekst);

  AnsiString service_;
  AnsiString topic_;
  std::unique_ptr<QLocalSocket> socket_;
};
