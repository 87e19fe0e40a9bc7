#pragma once
// TDmTRVKodyKreskowe: the older label client that knows two label servers,
// one for a printer installed in the system and one for a specialised label
// printer; it reads their settings from the machine key "WydrukEtykiet" and
// closes both conversations when it is freed. The conversation itself is
// TMDDEClient's (platform/qx7files/README.md).
#include "exchange/labels/Utrvport.h"
#include "framework/Dtrvwdbs.h"

#include <cstdint>

class TDmTRVWDWykazy;
class TFmTRVProgress;
class TMDDEClient;

// The cleaned program name of a label server: trimmed, upper case, only the
// letters A-Z, digits and "_" kept, trimmed again.
AnsiString OczyscNazweSerwera(const AnsiString& nazwa);
// A server variable as the conversation uses it: the reply trimmed of blanks
// and control characters.
AnsiString OdczytajZmiennaSerwera(TMDDEClient* klient, const AnsiString& zmienna);
// The same inside a command step: a request that raises reads as empty.
AnsiString OdczytajZmiennaSerweraCicho(TMDDEClient* klient, const AnsiString& zmienna);
// A text of the server ("blad", "ostrzezenie", "zajety") cut to what is
// shown or logged.
AnsiString TekstSerwera(const AnsiString& tekst);
constexpr int MaksTekstuSerwera = 1000;

class TDmTRVKodyKreskowe : public TDmTRVWDBase, public TTRVPortEtykiet {
public:
  TDmTRVKodyKreskowe(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVKodyKreskowe() override;

  // Settings from HKEY_LOCAL_MACHINE\SOFTWARE\QUILLON\TRVWin\WydrukEtykiet;
  // a value of another type than expected, or missing, changes nothing.
  void WczytajUstawieniaEtykiet();
  // What the context calls with its settings (TObiektWlasny).
  void WczytajUstawienia() { WczytajUstawieniaEtykiet(); }
  // Keeps 0 and 1, anything else becomes 2.
  // 0 or 1; anything else is 2.
  void UstawRodzajSpec(int rodzaj);
  // Closes the conversation with one server: the question about labels
  // left in its buffer, the page print or clear and the close command;
  // disconnects in every case.
  void ZamknijSerwerSys();
  void ZamknijSerwerSpec();

  TMDDEClient* DDEClientSys = nullptr;
  TMDDEClient* DDEClientSpec = nullptr;

  TDmTRVWDWykazy* Wykazy = nullptr;
  AnsiString SterownikSys;
  AnsiString SterownikSpec;
  // 0 system printer, 1 parallel port, 2 serial port.
  std::uint8_t RodzajSpec = 2;
  AnsiString Printer;
  AnsiString Drukarka;
  // PortLPT, PortCOM and the serial codes come from TTRVPortEtykiet.
  AnsiString FormatSys;
  AnsiString FormatSpec;
  // A closing conversation runs.
  bool Zajety = false;
  // The step has shown its title.
  bool PierwszyTakt = false;

private:
  void ZamknijSerwer(TMDDEClient* klient, bool specjalny);
  // Runs one of the six steps: on the progress window's timer until the
  // command is sent; false when it ended otherwise.
  bool UruchomKrok(TMDDEClient* klient, const AnsiString& tytul, const AnsiString& tekstWyslania,
                   const AnsiString& polecenie);
  void Krok(TFmTRVProgress* okno, bool& zakonczono, TMDDEClient* klient, const AnsiString& tytul,
            const AnsiString& tekstWyslania, const AnsiString& polecenie);
};
