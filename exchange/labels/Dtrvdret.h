#pragma once
// TDmTRVDrukarkaEtykiet: one label printer of a label set: its configuration
// (the label server that drives it, the format folder, how the printer is
// attached), the queue of labels waiting to be sent, and the conversation
// with its label server (TMDDEClient): connecting, starting the server
// program from the programs' folder, writing variables, the error and
// warning check and the closing conversation.
#include "exchange/labels/Utrvport.h"
#include "framework/Dtrvwdbs.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <set>
#include <vector>

class TDmTRVDokument;
class TDmTRVKontrahent;
class TDmTRVTowar;
class TDmTRVWDWykazy;
class TFmTRVProgress;
class TMDataSet;
class TMDDEClient;
class TMField;
class TStringList;
class TTRVEtykiety;

// A snapshot of a goods card, saved or not, queued in place of a goods id.
class TTRVTowarDlaEtykiety : public TObject {
public:
  explicit TTRVTowarDlaEtykiety(TDmTRVTowar* towar);
  // Writes every field back into the element; answers Id.
  int PrzepiszDoTowaru(TDmTRVTowar* towar) const;

  int Id = -1;
  AnsiString Nazwa, Skrot, Indeks1, Indeks2, Kod;
  int Producent = -1, JMId = -1, AsId = -1;
  std::int16_t Stawka = 0;
  Extended CenaEw = 0, CenaDet = 0, CenaHurt = 0, CenaDod = 0, CenaNoc = 0, IleWCalosci = 0;
  AnsiString Opis1, Opis2, Opis3, Opis4, Notatki;
};

// One label line as the label set hands it to DodajDoKolejki.
struct TTRVDaneEtykiety {
  bool JestCenaNoc = false;
  Extended CenaNoc = 0;
  bool JestCenaDod = false;
  Extended CenaDod = 0;
  bool JestCenaHurt = false;
  Extended CenaHurt = 0;
  bool JestCenaDet = false;
  Extended CenaDet = 0;
  bool JestCenaEw = false;
  Extended CenaEw = 0;
  std::uint8_t PoziomCen = 1;
  Extended IleWKodzie = 1;
  AnsiString Kod;
  AnsiString OpisPartii3, OpisPartii2, OpisPartii1;
  Extended IloscTowaru = 0;
  TDateTime TermWazn = 0;
  TDmTRVDokument* Dokument = nullptr;
  int IleEtykiet = 1;
  int TowId = -1;
};

class TDmTRVDrukarkaEtykiet : public TDmTRVWDBase, public TTRVPortEtykiet {
public:
  // etykiety: the owning label set (its printer list loses this printer when
  // it is freed), or null; wykazy: the context object.
  TDmTRVDrukarkaEtykiet(TComponent* owner, TTRVEtykiety* etykiety, TDmTRVWDWykazy* wykazy);
  ~TDmTRVDrukarkaEtykiet() override;

  // Adds one label line to the queue (merging as the label set expects).
  void DodajDoKolejki(bool sumuj, TDmTRVTowar* towar, const TTRVDaneEtykiety& etykieta);
  // Writes the document's number, invoice, date and supplier into its rows.
  void UzupelnijDaneDokumentu(TDmTRVDokument* dokument, const AnsiString& nrFaktury);
  // The value written to "drukarka".
  AnsiString OpisDrukarki();

  // Starts a print run of the queue on the progress window's timer; false
  // when nothing was started (nothing queued, the printer busy, or without
  // wymus fewer labels queued than a page). A failure to connect raises.
  bool DrukujKolejke(bool wymus);
  // One tick of the run (StanWydruku -1 start, 0 next row, 1 send a label,
  // 2 page check).
  void KrokWydruku(TFmTRVProgress* okno, bool& zakonczono);
  // The barcode and the prices (net) of the first row: the goods element's,
  // replaced by the row's own, multiplied by the quantity of the row's own
  // barcode, the retail price taken from the row's price level.
  void PodajCenyEtykiety(AnsiString& kod, Extended& cenaEw, Extended& cenaDet, Extended& cenaHurt, Extended& cenaNoc,
                         Extended& cenaDod);
  // The document and lot data of the first row; dates 0 when none.
  void PodajDaneWiersza(AnsiString& nrDok, AnsiString& nrFaktury, AnsiString& opisPartii1, AnsiString& opisPartii2,
                        AnsiString& opisPartii3, Extended& iloscTowaru, AnsiString& kodDostawcy,
                        AnsiString& nazwaDostawcy, TDateTime& dataDok, TDateTime& terminWazn);
  // The producer of the goods element: short name and code, empty without one.
  void PodajProducenta(AnsiString& nazwa, AnsiString& kod);
  // The euro's selling rate into KursEuro.
  void WczytajKursEuro();
  // The format file of a format name inside Katalog; raises for a name that
  // is not a plain file name.
  AnsiString PlikFormatu(const AnsiString& format) const;
  // Connects to the label server; with uruchom a server that is not running
  // is started from the programs' folder.
  void PolaczZSerwerem(bool uruchom);
  // The server's program and service name: Sterownik through OczyscNazweSerwera.
  AnsiString NazwaSerwera() const;
  // With zamknijSerwer runs the closing conversation first; disconnects.
  void RozlaczZSerwerem(bool zamknijSerwer);
  // One tick of the closing conversation (states 0 to 5 in StanZamykania).
  void KrokZamykaniaSerwera(TFmTRVProgress* okno, bool& zakonczono);
  // Writes one server variable; a quiet failure is logged once per variable
  // per connection, a loud one disconnects, logs and raises.
  void UstawZmienna(const AnsiString& wartosc, const AnsiString& zmienna, bool cicho);
  // Reads and clears the server's error and warning; with pytaj asks whether
  // to go on (anything but Yes raises the silent abort).
  void SprawdzBladIOstrzezenie(bool pytaj);
  TDmTRVTowar* GetTowar();
  TDmTRVWDWykazy* GetWykazy() const { return Wykazy; }
  void ZwolnijKontrahenta();

  // The queue and the server conversation.
  TMDataSet* DSKolejka = nullptr;
  TMDDEClient* DDEClient = nullptr;

  // Configuration.
  AnsiString Nazwa;
  AnsiString Sterownik;
  AnsiString Katalog;
  AnsiString Format;
  int Buforowanie = 0;
  // 0 installed printer (Driver), 1 parallel port, 2 serial port.
  std::uint8_t RodzajDrukarki = 0;
  AnsiString Driver;
  // PortLPT, PortCOM and the serial codes come from TTRVPortEtykiet.

  // Working fields.
  TTRVEtykiety* Etykiety = nullptr;
  TDmTRVWDWykazy* Wykazy = nullptr;
  int IleWKolejce = 0;
  bool Zajeta = false;
  int IleWydrukowano = 0;
  int IleNaStronie = 0;
  AnsiString OstatniPlikFormatu;
  bool Wymuszony = false;
  int StanWydruku = -1;
  int StanZamykania = 0;
  Extended KursEuro = 0;
  TDmTRVKontrahent* Producent = nullptr;
  TStringList* ZalogowaneZmienne = nullptr;

  // Queue fields, in the queue's order.
  TMField *fTowId, *fIleEtykiet, *fFormat, *fCenaEw, *fCenaDet, *fCenaHurt, *fCenaDod, *fCenaNoc, *fNazwaDostawcy,
      *fKodDostawcy, *fNrDok, *fNrFakt, *fDataDok, *fTermWazn, *fIloscTowaru, *fOpisPartii1, *fOpisPartii2,
      *fOpisPartii3, *fKod, *fIleWKodzie, *fPoziomCen;

  void DSKolejkaDeleteData(TObject* Sender, void* Data);

private:
  // Writes a variable directly: a failure raises and nothing is logged.
  void ZapiszZmienna(const AnsiString& zmienna, const AnsiString& wartosc);
  // Starts the cleaned server program from the programs' folder.
  void UruchomSerwer();
  // The label variables of the first row with k labels, in the server's order.
  void WyslijZmienneEtykiety(int k);
  // Reads "zajety": true when the server is idle (line 3 emptied), else the
  // busy text goes to line 3.
  bool SerwerWolny(TFmTRVProgress* okno);
  TDmTRVTowar* towar_ = nullptr;
  // The snapshots the rows carry (a row's other object is a document the
  // queue does not own).
  std::set<void*> migawki_;
};
