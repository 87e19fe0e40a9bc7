#pragma once
// TTRVEtykiety: the label set of a workstation: the label printers it owns,
// the five label actions saying which printer each kind of request uses and
// what to ask, and the entry points the goods windows and the price
// schedules call to queue labels and start a print run.
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <cstdint>
#include <vector>

class TDmTRVDokument;
class TDmTRVDrukarkaEtykiet;
class TDmTRVTowar;
class TDmTRVWDWykazy;
class TStrings;
struct TTRVDaneEtykiety;

// One label action: the default printer's server and what the user is asked.
class TTRVAkcjaEtykiet {
public:
  AnsiString Sterownik;
  // The user may pick another printer.
  bool WyborSterownika = false;
  // The user is asked for the number of labels.
  bool PytanieOIlosc = false;
};

// Installs the label commands of the goods window: the system or special
// label of a goods item through the context's label set, nothing without one.
void ZainstalujEtykietyWykazuTowarow();
// Installs the goods card's labels (TTRVEtykietyKartyTowaru) through the
// context's label set.
void ZainstalujEtykietyKartyTowaru();

class TTRVEtykiety {
public:
  explicit TTRVEtykiety(TDmTRVWDWykazy* wykazy);
  ~TTRVEtykiety();
  TTRVEtykiety(const TTRVEtykiety&) = delete;
  TTRVEtykiety& operator=(const TTRVEtykiety&) = delete;

  // A new printer of the set, at the end of its list.
  TDmTRVDrukarkaEtykiet* DodajDrukarke();
  // Frees every printer, last first.
  void UsunDrukarki();

  int GetIloscDrukarek() const;
  // Null outside 0..count-1.
  TDmTRVDrukarkaEtykiet* GetDrukarkaEtykiet(int i) const;
  // Clears the list; "<nie wybrany>" first with zPustym; then each printer's
  // Nazwa (nazwy) or Sterownik.
  void WypelnijListeDrukarek(TStrings* lista, bool zPustym, bool nazwy) const;
  // The first printer whose trimmed Sterownik equals the trimmed text,
  // letter case ignored: the text becomes the printer's own spelling and the
  // result its index (plus 1 with zPustym). None: "" and -1 (0 with zPustym).
  int ZnajdzDrukarke(AnsiString& sterownik, bool zPustym) const;
  // ZnajdzDrukarke on the action's server; with popraw the action keeps the
  // text it gives.
  int IndeksDrukarkiAkcji(TTRVAkcjaEtykiet* akcja, bool popraw, bool zPustym) const;
  // Remembers the document once (null ignored); the documents are not owned.
  void DodajDokument(TDmTRVDokument* dokument);

  // The printer and count for an action: the dialog before label printing
  // when the action asks; false when nothing is to be printed. The count is
  // kept within 1..999; a count the caller leaves at 0 starts from the last
  // one and is remembered.
  bool WybierzDrukarkeAkcji(TTRVAkcjaEtykiet* akcja, int& indeks, int& ilosc, bool& iloscZPozycji,
                            bool pokazIloscZPozycji);
  bool WybierzDrukarke(TTRVAkcjaEtykiet* akcja, int& indeks, int& ilosc);

  // Entry points: each picks a printer and a count, queues the label, fills
  // in document data and starts a run on that printer.
  // Labels of a goods card as the form holds it (a snapshot of the element).
  void DrukujEtykieteSpec(TDmTRVTowar* towar, int ilosc, const AnsiString& kod, Extended ileWKodzie,
                          std::uint8_t poziomCen, bool cenyPodane, Extended cenaDet, Extended cenaHurt,
                          Extended cenaDod, Extended cenaNoc);
  void DrukujEtykieteSys(TDmTRVTowar* towar, int ilosc, const AnsiString& kod, Extended ileWKodzie,
                         std::uint8_t poziomCen, bool cenyPodane, Extended cenaDet, Extended cenaHurt,
                         Extended cenaDod, Extended cenaNoc);
  // Labels of a goods id, for a document or the current one.
  void DrukujEtykieteSpecZWykazu(int towId, bool jestCenaEw, Extended cenaEw, Extended cenaDet, bool jestCenaDet,
                                 int ilosc, TDmTRVDokument* dokument, const AnsiString& nrFaktury,
                                 TDateTime terminWazn, Extended iloscTowaru, const AnsiString& opisPartii1,
                                 const AnsiString& opisPartii2, const AnsiString& opisPartii3);
  void DrukujEtykieteSysZWykazu(int towId, bool jestCenaEw, Extended cenaEw, Extended cenaDet, bool jestCenaDet,
                                int ilosc, TDmTRVDokument* dokument, const AnsiString& nrFaktury,
                                TDateTime terminWazn, Extended iloscTowaru, const AnsiString& opisPartii1,
                                const AnsiString& opisPartii2, const AnsiString& opisPartii3);
  // Only while setting 96 is on.
  void DrukujEtykieteNowegoTowaru(int towId, bool jestCenaEw, Extended cenaEw, Extended cenaDet, bool jestCenaDet,
                                  int ilosc, TDmTRVDokument* dokument, const AnsiString& nrFaktury,
                                  TDateTime terminWazn, Extended iloscTowaru, const AnsiString& opisPartii1,
                                  const AnsiString& opisPartii2, const AnsiString& opisPartii3);
  // Only while setting 97 is on; a second change of the same goods for the
  // same document keeps the larger count.
  void DrukujEtykieteZmianyCeny(int towId, bool jestCenaEw, Extended cenaEw, Extended cenaDet, bool jestCenaDet,
                                int ilosc, TDmTRVDokument* dokument, const AnsiString& nrFaktury,
                                TDateTime terminWazn, Extended iloscTowaru, const AnsiString& opisPartii1,
                                const AnsiString& opisPartii2, const AnsiString& opisPartii3);

  // A series of labels in one run: RozpocznijWydruk once, DodajEtykiete per
  // line with the chosen index, ZakonczWydruk once.
  bool RozpocznijWydruk(int& indeks, int& ilosc, TDmTRVDokument* dokument, bool& iloscZPozycji);
  void DodajEtykiete(int indeks, int ilosc, int towId, TDmTRVDokument* dokument, TDateTime terminWazn,
                     Extended iloscTowaru, const AnsiString& opisPartii1, const AnsiString& opisPartii2,
                     const AnsiString& opisPartii3, Extended cenaEw, bool jestCenaEw, Extended cenaDet,
                     bool jestCenaDet, Extended cenaHurt, bool jestCenaHurt, Extended cenaDod, bool jestCenaDod,
                     Extended cenaNoc, bool jestCenaNoc);
  void ZakonczWydruk(int indeks, TDmTRVDokument* dokument, const AnsiString& nrFaktury);

  TDmTRVWDWykazy* Wykazy = nullptr;
  std::vector<TDmTRVDrukarkaEtykiet*> Drukarki;

  TTRVAkcjaEtykiet* EtykietaNaZadanie1 = nullptr;
  TTRVAkcjaEtykiet* EtykietaNaZadanie2 = nullptr;
  TTRVAkcjaEtykiet* SeriaEtykiet = nullptr;
  TTRVAkcjaEtykiet* EtykietaGdyNowyTowar = nullptr;
  TTRVAkcjaEtykiet* EtykietaGdyZmianaCeny = nullptr;

  std::vector<TDmTRVDokument*> Dokumenty;
  TDmTRVDokument* BiezacyDokument = nullptr;
  AnsiString BiezacyNrFaktury;
  int OstatniaIlosc = 1;

private:
  void DrukujEtykieteTowaru(TTRVAkcjaEtykiet* akcja, TDmTRVTowar* towar, int ilosc, const AnsiString& kod,
                            Extended ileWKodzie, std::uint8_t poziomCen, bool cenyPodane, Extended cenaDet,
                            Extended cenaHurt, Extended cenaDod, Extended cenaNoc);
  void DrukujEtykieteZWykazu(TTRVAkcjaEtykiet* akcja, bool sumuj, int towId, bool jestCenaEw, Extended cenaEw,
                             Extended cenaDet, bool jestCenaDet, int ilosc, TDmTRVDokument* dokument,
                             const AnsiString& nrFaktury, TDateTime terminWazn, Extended iloscTowaru,
                             const AnsiString& opisPartii1, const AnsiString& opisPartii2,
                             const AnsiString& opisPartii3);
  // Document data for the printer's rows, then a run that is not forced.
  void Zakoncz(TDmTRVDrukarkaEtykiet* drukarka, TDmTRVDokument* dokument, const AnsiString& nrFaktury);
  bool Ustawienie(int numer) const;
};
