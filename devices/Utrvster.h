#pragma once
// TTRVSterownik: one device driver as the system sees it (its kind, names,
// context and entry points), the lookups in a driver list, and the thin
// calls through which the system reaches a driver: each clears the driver's
// messages for its owner, calls one entry point and turns the messages into
// coded errors. A nil driver list counts as an empty one everywhere.
//
// The entry points are replaceable function members: an in-process driver
// sets them directly, TTRVSterownikZewnetrzny (Utrvstzw) sets them to
// requests to a driver program. Every text that comes back from a driver is
// cut at 300 characters by the calls below.
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TTRVSterownik;

// A pointer-sized value a driver gives out (its context, a connection); 0 is none.
using TTRVUchwyt = std::intptr_t;

// Texts that come back from a driver keep at most this many characters.
constexpr int DlugoscTekstuSterownika = 300;

// The record of one till-server operation, shared with the driver: the
// result code, the data area, the driver that failed and the last error text.
struct RekordOperacjiSerKas {
  std::int32_t Kod = 0;
  AnsiString Dane;
  TTRVSterownik* Sterownik = nullptr;
  AnsiString Tekst;
};

class TTRVSterownik : public TObject {
public:
  explicit TTRVSterownik(int typ = 0);
  ~TTRVSterownik() override;

  // 1 till, 2 scale, 3 inventory collector, 4 EDI converter, 5 fiscal
  // printer, 6 price checker, 7 scale at the till, 10 customer counter,
  // 11 electronic labels.
  virtual int Typ();
  // Not called by the system.
  virtual void Zarezerwowane() {}
  // The pending messages for that owner (one a line, the first character
  // "w"/"W" information, any other an error); nil when none are kept.
  virtual TStrings* Komunikaty(TObject* wlasciciel);
  // Appends one message for the owner (the list is made on first use).
  void DodajKomunikat(TObject* wlasciciel, const AnsiString& linia);
  // Forgets the owner's messages: a call starts with none, so only the
  // messages of the owner's last call are kept.
  void UsunKomunikaty(TObject* wlasciciel);

  AnsiString Nazwa;
  AnsiString NazwaKodowa;
  TTRVUchwyt KontekstBiblioteki = 0;

  // Common to every kind.
  std::function<void(AnsiString& bufor, int nr)> TRVDLLWlasciwosci;
  std::function<void(TTRVUchwyt kontekst, TObject* obiekt, AnsiString& bufor, int nr)> TRVDLLWlasciwosciUrzadzenia;
  // Parameter nr of a configuration; the kind answered, 0 ends the list.
  std::function<int(int nrKonfiguracji, int nr, AnsiString& nazwa, AnsiString& tytul, AnsiString& domyslna,
                    AnsiString& minimum, AnsiString& maksimum, int& tag)>
      TRVDLLParametr;
  // Item nr of a list parameter; 0 ends the list.
  std::function<int(const AnsiString& nazwa, int nr, AnsiString& tekst)> TRVDLLTekstListyParametru;

  // Till-server drivers (kinds 1, 2, 6, 10, 11).
  TStringList* Okna;
  std::function<int(TTRVUchwyt kontekst, TObject* konwerter, int& t, int& p, int& z)> TRVDLLSerKasJakSzukacParagonu;
  std::function<int(TTRVUchwyt kontekst, TObject* okno, int nr, int edycja, int& liczba, AnsiString& bufor)>
      TRVDLLSerKasPokazOkno;
  std::function<void(TTRVUchwyt kontekst, TObject* urzadzenie, AnsiString& bufor)> TRVDLLSerKasNazwaZasobuDzielonego;
  std::function<int(TTRVUchwyt kontekst, TObject* urzadzenie, RekordOperacjiSerKas* rekord, AnsiString& dane, int a,
                    int b)>
      TRVDLLSerKasOperacja;

  // EDI drivers (kind 4).
  std::function<int(TTRVUchwyt kontekst, TObject* modul, AnsiString& nazwa, AnsiString& filtr, AnsiString& tekst,
                    int& flaga)>
      TRVDLLEdiPrzedEksportem;
  std::function<int(TTRVUchwyt kontekst, TObject* modul, const AnsiString& plikWewnetrzny,
                    const AnsiString& plikDocelowy)>
      TRVDLLEdiEksportujDokument;
  std::function<int(TTRVUchwyt kontekst, TObject* modul, const AnsiString& plikListy)>
      TRVDLLEdiUtworzListeWyboruImportu;
  std::function<int(TTRVUchwyt kontekst, TObject* modul, const AnsiString& plikWewnetrzny,
                    const AnsiString& plikZrodlowy)>
      TRVDLLEdiImportujDokument;
  std::uint8_t PrzerywalnaAnaliza = 0;
  std::uint8_t PrzerywalnaKonwersja = 0;
  std::uint8_t PrzerywalnaListaWyboru = 0;
  std::uint8_t Rezerwa = 0;
  std::uint8_t ZawszeListaWyboru = 0;

  // Fiscal-printer drivers (kind 5).
  std::function<TTRVUchwyt(TTRVUchwyt kontekst, TObject* urzadzenie)> TRVDLLDFOtworzSesje;
  std::function<void(TTRVUchwyt polaczenie)> TRVDLLDFZamknijSesje;
  std::function<int(TTRVUchwyt polaczenie, std::vector<int>& flagi, std::vector<std::int16_t>& stawki)>
      TRVDLLDFSciagnijStawki;
  int LiczbaStawek = 0;
  TVelSetOfIntegers OtwarteSesje{16};
  // The printer flag that splits the fiscal printers of device operations 1
  // (clear) and 2 (set).
  std::uint8_t FlagaDrukarki = 0;

  // Scale-at-the-till drivers (kind 7).
  std::function<TTRVUchwyt(TTRVUchwyt kontekst, TObject* modul)> TRVDLLWPKOtworzSesje;
  std::function<int(TTRVUchwyt polaczenie)> TRVDLLWPKZapytaj;
  std::function<int(TTRVUchwyt polaczenie, long double& waga, AnsiString& kod)> TRVDLLWPKSprawdzOdpowiedz;
  std::function<int(TTRVUchwyt polaczenie)> TRVDLLWPKTrybJalowy;
  std::function<void(TTRVUchwyt polaczenie)> TRVDLLWPKZamknijSesje;

  // Till-display drivers.
  std::function<void(TTRVUchwyt polaczenie)> TRVDLLWSKZamknijSesje;

private:
  int typ_;
  std::map<TObject*, std::unique_ptr<TStringList>> komunikaty_;
};

// ---- Lookups (a nil list is empty).
int IleSterownikow(TList* sterowniki, int typ);
// The nr-th driver of that kind (from 0, in list order); nil when fewer.
TTRVSterownik* PodajSterownik(TList* sterowniki, int typ, int nr);
// The first driver of that kind whose trimmed display name (ZnajdzSterownikWgNazwy)
// or code name (ZnajdzSterownik) equals the trimmed nazwa in upper case;
// pozycja (may be null): -1, then the driver's place among its kind.
TTRVSterownik* ZnajdzSterownikWgNazwy(TList* sterowniki, int typ, const AnsiString& nazwa, int* pozycja);
TTRVSterownik* ZnajdzSterownik(TList* sterowniki, int typ, const AnsiString& nazwa, int* pozycja);

// ---- Predicates.
bool CzySterownikSerKas(TTRVSterownik* s);
bool CzySerKasWlasciwosc103(TTRVSterownik* s);
bool CzySerKasWlasciwosc102(TTRVSterownik* s);
bool CzySterownikSzukaParagonu(TTRVSterownik* s);
bool CzySterownikTestujePolaczenie(TTRVSterownik* s);
bool CzyWlasciwosc601(TTRVSterownik* s);
bool CzyBezWlasciwosci601(TTRVSterownik* s);
bool CzyWlasciwosc105(TTRVSterownik* s);

// ---- Texts.
// Library property text nr (cut at 300 characters); "" without the entry point.
AnsiString TekstSterownika(TTRVSterownik* s, int nr);
// TekstSterownika trimmed, as a decimal integer; 0 when it is none.
int LiczbaSterownika(TTRVSterownik* s, int nr);
// The driver's description (property 3).
AnsiString OpisSterownika(TTRVSterownik* s);
// Device property text nr of obiekt; "" without the entry point or object.
AnsiString TekstUrzadzeniaSterownika(TTRVSterownik* s, TObject* obiekt, int nr);

// ---- Messages.
void WyczyscKomunikatySterownika(TTRVSterownik* s, TObject* wlasciciel);
// Raises the owner's messages as one ETRVWDError: every message becomes an
// error of kodKomunikatu ("w"/"W") or kodBledu whose inner error is the one of
// the earlier messages; the last message is raised. Empty lines (also only a
// kind letter) are skipped; the list is left as it is.
void ZglosKomunikatySterownika(TTRVSterownik* s, TObject* wlasciciel, int kodBledu, int kodKomunikatu);
// The same error shown in the error window instead of raised.
void PokazKomunikatySterownika(TTRVSterownik* s, TObject* wlasciciel, int kodBledu, int kodKomunikatu);

// ---- Till-server drivers (no message handling).
int IleOkienSterownika(TTRVSterownik* s);
AnsiString NazwaOknaSterownika(TTRVSterownik* s, int i);
bool PokazOknoSterownika(TTRVSterownik* s, TObject* okno, int i, AnsiString& tekst, int& parametr, bool edycja);
bool JakSzukacParagonu(TTRVSterownik* s, TObject* konwerter, int& t, int& p, int& z);
AnsiString NazwaZasobuDzielonego(TTRVSterownik* s, TObject* urzadzenie);
int OperacjaSterownika(TTRVSterownik* s, TObject* urzadzenie, RekordOperacjiSerKas* rekord, int a, int b);

// ---- EDI drivers (the module owns the messages; they are raised).
void SterownikEDIPrzedEksportem(TTRVSterownik* s, TObject* modul, AnsiString& nazwaPliku, int idDokumentu,
                                bool& eksportDozwolony, bool& pokazDialog, AnsiString& tekst, AnsiString& filtr);
void SterownikEDIEksportujDokument(TTRVSterownik* s, TObject* modul, const AnsiString& plikWewnetrzny,
                                   bool& eksportDozwolony, const AnsiString& plikDocelowy);
// A refusal ends with the silent abort.
void SterownikEDIUtworzListeWyboru(TTRVSterownik* s, TObject* modul, const AnsiString& plikListy);
void SterownikEDIImportujDokument(TTRVSterownik* s, TObject* modul, const AnsiString& plikWewnetrzny,
                                  const AnsiString& plikZrodlowy);
// Device property 1401 of the module, trimmed; true when not empty.
bool SterownikEDIKodWaluty(TTRVSterownik* s, TObject* modul, AnsiString& kod);

// ---- Scale at the till (kind 7) and till display: the module holds the
// connection and owns the messages, which are shown as 2322 / 2372.
class TDmTRVWagaPrzyKasie;
class TDmTRVWyswietlaczKasowy;
// Closes an open connection first; true when the driver gave one.
bool OtworzSesjeWagi(TTRVSterownik* s, TDmTRVWagaPrzyKasie* modul);
// Starts a weighing; without a connection or on a refusal a silent abort.
void ZapytajWage(TTRVSterownik* s, TDmTRVWagaPrzyKasie* modul);
// False: no answer yet; true with a current weight (koniec false) or the
// final weight and the scale's code (a final weight of 0 or less counts as
// current). Any other answer, or no connection, a silent abort.
bool SprawdzOdpowiedzWagi(TTRVSterownik* s, TDmTRVWagaPrzyKasie* modul, bool& koniec, long double& waga,
                          AnsiString& kod);
void TrybJalowyWagi(TTRVSterownik* s, TDmTRVWagaPrzyKasie* modul);
void ZamknijSesjeWagi(TTRVSterownik* s, TDmTRVWagaPrzyKasie* modul);
void ZamknijSesjeWyswietlacza(TTRVSterownik* s, TDmTRVWyswietlaczKasowy* modul);

// ---- Fiscal printers (kind 5): the device holds the connection, the
// driver the set of devices with an open one; messages are shown as 2321 /
// 2371.
class TDmTRVKasa;
// ETRVWDError 2847 for a device that has an open connection; a driver that
// gives no connection ends silently.
void OtworzSesjeDrukarkiFiskalnej(TTRVSterownik* s, TDmTRVKasa* kasa);
void ZamknijSesjeDrukarkiFiskalnej(TTRVSterownik* s, TDmTRVKasa* kasa);
// The printer's VAT-rate slots (LiczbaStawek, at least 1) become the
// device's positions 0..29 with their rates; positions from the printer's
// count up to 29 are removed. A refusal ends silently after the messages.
void SciagnijStawkiZDrukarki(TTRVSterownik* s, TDmTRVKasa* kasa);
