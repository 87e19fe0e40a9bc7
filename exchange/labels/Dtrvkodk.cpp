/*
 * Talks to two label servers over TMDDEClient links and closes them down in an orderly way.
 * ZamknijSerwer reads how many labels wait in the server's buffer, asks the user about them if
 * there are some, and sends its commands one at a time through UruchomKrok, which has the progress
 * window call Krok until the server is idle. The free functions clean server names and read and
 * shorten server replies. Settings come from the registry into plain fields and are not applied to
 * the links here.
 */
#include "exchange/labels/Dtrvkodk.h"

#include "framework/Ftrvprgr.h"
#include "framework/Utrvwder.h"
#include "qx7files/Mddecli.h"
#include "qx7files/Mserport.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

AnsiString OczyscNazweSerwera(const AnsiString& nazwa) {
  const AnsiString duze = UpperCase(Trim(nazwa));
  AnsiString wynik;
  // Works byte by byte, so punctuation, path separators and every byte of an accented letter are
  // dropped: " etyk-2.exe " becomes "ETYK2EXE". A name without a permitted character gives an
  // empty string.
  for (unsigned char c : duze)
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') wynik += static_cast<char>(c);
  return Trim(wynik);
}

AnsiString OdczytajZmiennaSerwera(TMDDEClient* klient, const AnsiString& zmienna) {
  return Trim(klient->Request(zmienna));
}

AnsiString OdczytajZmiennaSerweraCicho(TMDDEClient* klient, const AnsiString& zmienna) {
  try {
    return OdczytajZmiennaSerwera(klient, zmienna);
  } catch (const std::exception&) {
    return {};
  }
}

AnsiString TekstSerwera(const AnsiString& tekst) {
  // The length is taken and the text cut through the UTF-8 helpers, so a multi-byte letter is not
  // split. A text of exactly 1000 passes unchanged.
  return vcl::utf8::Length(tekst) > static_cast<size_t>(MaksTekstuSerwera) ? vcl::utf8::Left(tekst, MaksTekstuSerwera)
                                                                            : tekst;
}

TDmTRVKodyKreskowe::TDmTRVKodyKreskowe(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy) {
  DDEClientSys = new TMDDEClient(this);
  DDEClientSpec = new TMDDEClient(this);
  for (TMDDEClient* k : {DDEClientSys, DDEClientSpec}) {
    k->SetServiceName("ETYKIETY_SPEC");
    k->SetTopicName("ETYKIETY");
  }
}

TDmTRVKodyKreskowe::~TDmTRVKodyKreskowe() {
  // The links must be closed while both clients still exist; they are owned by this object and are
  // freed only later, by the base destructor.
  ZamknijSerwerSys();
  ZamknijSerwerSpec();
}

void TDmTRVKodyKreskowe::UstawRodzajSpec(int rodzaj) {
  RodzajSpec = rodzaj == 0 || rodzaj == 1 ? static_cast<std::uint8_t>(rodzaj) : std::uint8_t{2};
}

void TDmTRVKodyKreskowe::WczytajUstawieniaEtykiet() {
  TRegistry reg;
  reg.SetRootKey(HKEY::HKEY_LOCAL_MACHINE);
  // Without the key every field keeps the value it had before the call.
  if (!reg.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\WydrukEtykiet")) return;
  AnsiString s;
  int i = 0;
  if (reg.TryReadString("SterownikSys", s)) SterownikSys = OczyscNazweSerwera(s);
  if (reg.TryReadString("SterownikSpec", s)) SterownikSpec = OczyscNazweSerwera(s);
  if (reg.TryReadInteger("SpecLPT", i)) RodzajSpec = i != 0 ? 1 : 2;
  // Read after SpecLPT so that it wins when both values exist: SpecLPT = 1 with RodzajSpec = 0
  // ends as 0. SpecLPT alone can give only 1 or 2.
  if (reg.TryReadInteger("RodzajSpec", i)) UstawRodzajSpec(i);
  if (reg.TryReadString("Printer", s)) Printer = s;
  if (reg.TryReadString("Drukarka", s)) Drukarka = s;
  if (reg.TryReadString("PortLPT", s)) PortLPT = s;
  if (reg.TryReadString("PortCOM", s)) PortCOM = s;
  if (reg.TryReadString("BaudRate", s)) BaudRate = TMSerialPort::ParseBaudRate(s, BaudRate);
  if (reg.TryReadString("Parity", s)) Parity = TMSerialPort::ParseParity(s, Parity);
  if (reg.TryReadString("StopBits", s)) StopBits = TMSerialPort::ParseStopBits(s, StopBits);
  if (reg.TryReadString("ByteSize", s)) ByteSize = TMSerialPort::ParseByteSize(s, ByteSize);
  if (reg.TryReadString("FormatSys", s)) FormatSys = s;
  if (reg.TryReadString("FormatSpec", s)) FormatSpec = s;
}

void TDmTRVKodyKreskowe::ZamknijSerwerSys() { ZamknijSerwer(DDEClientSys, false); }
void TDmTRVKodyKreskowe::ZamknijSerwerSpec() { ZamknijSerwer(DDEClientSpec, true); }

void TDmTRVKodyKreskowe::ZamknijSerwer(TMDDEClient* klient, bool specjalny) {
  // Without a live link there is nothing to ask or send, so no window appears.
  if (!klient || !klient->GetConnected()) return;
  Zajety = true;
  const AnsiString gdzie = specjalny ? "specjalizowanej" : "systemowej";
  const AnsiString zamykanie = "Zamykanie serwera wydruku etykiet na drukarce " + gdzie;
  try {
    const AnsiString ile = OdczytajZmiennaSerwera(klient, "ile_w_buf");
    int n = 0;
    // A reply that is not a number counts as an empty buffer, and the server is then closed
    // without a question.
    if (!TryStrToInt(ile, n)) n = 0;
    if (n <= 0) {
      UruchomKrok(klient, zamykanie, "Polecenie zamknięcia programu", "zamknij");
    } else {
      const AnsiString tekst = AnsiString("W buforze serwera wydruku etykiet na drukarkach ") +
                               (specjalny ? "specjalizowanych" : "systemowych") +
                               "\r\n"
                               "są jeszcze niewydrukowane etykiety !\r\n"
                               "Czy wydrukować niepełną stronę z resztą etykiet przed zamknięciem ?\r\n"
                               "Wybranie 'Anuluj' spowoduje, że serwer wydruku nie zostanie zamknięty\r\n"
                               " a niewydrukowane etykiety pozostaną w buforze.";
      const int odp =
          Application->MessageBox(tekst, "Zamykanie serwera etykiet", MB_YESNOCANCEL | MB_ICONQUESTION);
      if (odp == IDYES) {
        // Two separate steps: the second sends "zamknij" only once "zajety" reads empty, so a
        // print still reported as busy holds the close command back.
        UruchomKrok(klient, "Wymuszanie wydruku etykiet na drukarce " + gdzie, "Polecenie wydruku", "drukuj");
        UruchomKrok(klient, zamykanie, "Polecenie zamknięcia programu", "zamknij");
      } else if (odp == IDNO) {
        // After No the buffer is cleared first, then the program closed. After Cancel neither
        // command is sent and only the link is dropped.
        UruchomKrok(klient, "Czyszczenie strony na drukarce " + gdzie, "Polecenie wyczyszczenia strony", "zeruj");
        UruchomKrok(klient, zamykanie, "Polecenie zamknięcia programu", "zamknij");
      }
    }
  } catch (...) {
  }
  Zajety = false;
  klient->CloseLink();
}

bool TDmTRVKodyKreskowe::UruchomKrok(TMDDEClient* klient, const AnsiString& tytul, const AnsiString& tekstWyslania,
                                     const AnsiString& polecenie) {
  // Reset for every step, so that the first tick of the next command shows its own title.
  PierwszyTakt = false;
  return UruchomCyklicznieZPostepem(Wykazy, true, 100, [&](TFmTRVProgress* okno, bool& zakonczono) {
    Krok(okno, zakonczono, klient, tytul, tekstWyslania, polecenie);
  });
}

void TDmTRVKodyKreskowe::Krok(TFmTRVProgress* okno, bool& zakonczono, TMDDEClient* klient, const AnsiString& tytul,
                              const AnsiString& tekstWyslania, const AnsiString& polecenie) {
  if (okno->CzyPrzerwano()) Abort();
  // Finished is the default; only the busy branch at the end takes it back and asks for another
  // tick.
  zakonczono = true;
  if (!PierwszyTakt) {
    PierwszyTakt = true;
    okno->UstawTekst1(tytul);
  }
  const AnsiString blad = TekstSerwera(OdczytajZmiennaSerweraCicho(klient, "blad"));
  if (!blad.empty()) {
    // Cleared on the server before raising, so that the same error is not read again by the next
    // step.
    klient->Poke("blad", "");
    throw ETRVWDError(2019, blad);
  }
  const AnsiString ostrzezenie = TekstSerwera(OdczytajZmiennaSerweraCicho(klient, "ostrzezenie"));
  // A warning does not stop the step: it is cleared, shown, and the command still goes out in this
  // tick if the server is idle.
  if (!ostrzezenie.empty()) {
    klient->Poke("ostrzezenie", "");
    Application->MessageBox(ostrzezenie, "Wydruk etykiety", MB_OK | MB_ICONWARNING);
  }
  const AnsiString zajety = TekstSerwera(OdczytajZmiennaSerweraCicho(klient, "zajety"));
  if (zajety.empty()) {
    okno->UstawTekst2(tekstWyslania);
    // Sent at most once per step, since this branch leaves zakonczono true.
    klient->Execute(polecenie);
  } else {
    okno->UstawTekst2(zajety);
    zakonczono = false;
  }
}
