#pragma once
// The scanner channel of a user: a local socket only that user may open,
// named after the user. A scanner bridge writes one code per line; each code
// is kept with its arrival time for the window that was active when it came.
#include "qx7data/Mtypes.h"
#include "vcl/core/SysUtils.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;

// The window that is active now (its handle), or null.
using TTRVAktywneOkno = std::function<const void*()>;
// Installed at program start; the previous one back. Without it no channel
// is opened.
TTRVAktywneOkno UstawAktywneOknoCzytnika(TTRVAktywneOkno aktywneOkno);
// The channel's name for a system user ("" the user running the program).
AnsiString NazwaKanaluCzytnika(const AnsiString& uzytkownik = {});

class TTRVKanalCzytnika {
public:
  TTRVKanalCzytnika();
  ~TTRVKanalCzytnika();
  TTRVKanalCzytnika(const TTRVKanalCzytnika&) = delete;
  TTRVKanalCzytnika& operator=(const TTRVKanalCzytnika&) = delete;

  // Listens under the user's name; false when another live program holds it.
  bool Otworz(TTRVAktywneOkno aktywneOkno);
  bool Otwarty() const;
  // The socket's full path.
  AnsiString PelnaNazwa() const;
  // The oldest code for the window no older than wiek (days, timed on the
  // steady clock); older codes are dropped first.
  bool Podaj(const void* okno, AnsiString& kod, TDateTime wiek);

private:
  struct Kod {
    const void* okno;
    std::int64_t przyszedl;  // SteadyMs()
    AnsiString kod;
  };
  void Przyjmij(const AnsiString& kod);
  std::unique_ptr<QLocalServer> serwer_;
  TTRVAktywneOkno aktywneOkno_;
  std::deque<Kod> kody_;
};
