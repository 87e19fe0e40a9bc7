#pragma once
// TDmTRVRozliczanieDokumentu: brings the lot allocations (RozPrtMag) of one
// saved document into step with its lines: the rows a line already has are
// re-checked, what remains goes through the remainder chain (returns,
// issues, the last lot, a new lot), and production documents give their
// ingredients' cost to their products' lots. Every write runs in the
// caller's transaction, or in one of its own when none is open.
#include "framework/Dtrvwdbs.h"
#include "qx7tools/Velcont.h"
#include "stock/Utrvprtm.h"
#include "trvdb/Trvbaza.h"

#include <cstdint>
#include <vector>

struct TTRVOdczytZapisuPozycji;
class TDmTRVWDWykazy;
class TKMQuery;
class TMDataSet;
class TTRVStanyRemanentu;

// The lot services of a document line's save (UstawPartieZapisuPozycji):
// the allocation rows, the lots recomputed and the document's settlement.
void ZainstalujPartieZapisuPozycji();

class TDmTRVRozliczanieDokumentu : public TDmTRVWDBase {
public:
  TDmTRVRozliczanieDokumentu(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVRozliczanieDokumentu() override;

  // The lot profiles, read on first use; null without warehouse lots.
  TList* GetProfilePrtMag();
  // The stocktaking lot states, made on first use.
  TTRVStanyRemanentu* GetStanyRemanentu();
  // Empties the changed lines and documents.
  void Wyczysc();
  // Settles the lines of document dokId; true when its lot mode is not 0.
  // odczyt: the stored lines and lot rows the line write read (may be null),
  // taken instead of reading them again while the connection has written no
  // row since.
  bool RozliczDokument(int dokId, int magId, std::int16_t typDok, int opcja1, int kontrId, bool aktywny,
                       TDateTime data, int kolejnyWDniu, const TTRVOdczytZapisuPozycji* odczyt = nullptr);
  // Re-prices the changed lines from their lots and brings the totals of the
  // documents rewritten up to date; czas: the time of the call.
  void PrzecenPozycje(TDateTime czas);
  // The book price, CenaMag, Netto and Podatek of a line from its rows.
  // roz: the document's lot rows by Kolejnosc (Znaczenie 0 where it has no
  // such column).
  bool CenyPozycjiZPartii(TKMQuery* roz, int kolejnosc, std::uint8_t rodzaj, Extended cenaOdniesienia,
                          Extended ilosc, std::int16_t stawka, Extended iloscPlus, TVelIntegerIndex* indeks,
                          Extended& cenaKsiegowa, Extended& cenaMag, Extended& netto, Extended& podatek);
  // Stamps Zmiana on the changed documents, at most 255 ids a statement.
  void OznaczZmianeDokumentow();

  // From odczyt when it is given and still the stored rows, else read.
  void WczytajPozycje(int dokId, const TTRVOdczytZapisuPozycji* odczyt = nullptr);
  void WczytajRozPrtMag(int dokId, const TTRVOdczytZapisuPozycji* odczyt = nullptr);

  // ---- re-checks of a line's existing rows; ilosc: the quantity still to
  // place, lowered by what stays.
  bool SprawdzRozPrtMagPozycji(int dokId, int kolejnosc, Extended cena, std::int16_t stawka, int magId, int towId,
                               std::uint8_t tryb, Extended& ilosc);
  // A stocktaking line: its rows follow the lots' differences.
  bool RozliczRemanent(int dokId, int kolejnosc, TDateTime dzien, Extended& ilosc, int towId);
  // ---- new lots
  int DodajDoNowejPartii(int towId, int magId, AnsiString nrPartii, std::uint8_t tryb, int okresWaznosci,
                         TDateTime dzien, Extended ilosc, int kolejnosc, int dokId, std::int16_t stawka, Extended cena,
                         int kolejnyWDniu, TDateTime data);
  // The quantity and value (at the lots' prices) of the line's rows; true
  // when both are above or both below 0.
  bool SumaRozPrtMagPozycji(int dokId, int kolejnosc, Extended& sumaIlosci, Extended& sumaWartosci);

  // ---- issues from lots and returns into lots: each lowers ilosc by what
  // it placed.
  // The delivery that a return to the supplier (4, 26) follows.
  int PoprzednieDostawy(TVelListOfIntegers* lista, int dokId, int magId, std::int16_t typDok);
  // The issues that a customer return (7, 8, 80) gives back.
  int PoprzednieWydania(TVelListOfIntegers* lista, int dokId, int magId, std::int16_t typDok);
  void ZwrocDoDostaw(TVelListOfIntegers* lista, int towId, std::int16_t typDok, TDateTime dzien, Extended& ilosc,
                     Extended cena, std::int16_t stawka, int kolejnosc, int dokId, int magId);
  void ZwrocDoWydan(TVelListOfIntegers* lista, int towId, std::int16_t typDok, TDateTime dzien, Extended& ilosc,
                    int kolejnosc, int dokId, int magId);
  // Oldest lots in stock before the document first (the line's lot number first).
  void WydajFifo(int towId, int magId, int dokId, int kolejnosc, std::int16_t stawka, Extended cena,
                 Extended& ilosc, TDateTime dzien, std::uint8_t tryb, int kontrId, AnsiString nrPartii,
                 TDateTime data, int kolejnyWDniu);
  // The latest suitable lot takes the rest, even below zero.
  void RozliczNaOstatniejPartii(int towId, int magId, int dokId, int kolejnosc, std::int16_t stawka, Extended cena,
                                Extended& ilosc, TDateTime dzien, std::uint8_t tryb, int kontrId,
                                AnsiString nrPartii, TDateTime data, int kolejnyWDniu);
  // ---- lots carried over by transfers, VAT-rate changes, shifts and press
  // settlements: the line's rows follow their source, a tracked goods takes
  // what the source still offers.
  void WczytajRozPrtMagPoprzedniego(int dokId);
  void WczytajRozliczeniaPrasy(int dokId);
  bool RozliczPrzyjecieMM(int towId, std::int16_t stawka, TDateTime dzien, int kolejnyWDniu, TDateTime data,
                          int magId, bool sledzona, Extended& ilosc, int kolejnosc, int dokId);
  bool RozliczZmianeVat(int towId, std::int16_t stawka, TDateTime dzien, int kolejnyWDniu, TDateTime data, int magId,
                        bool sledzona, Extended& ilosc, int para, int kolejnosc, int dokId);
  bool RozliczPrzesuniecie(int towId, std::int16_t stawka, TDateTime dzien, int kolejnyWDniu, TDateTime data,
                           int magId, bool sledzona, Extended& ilosc, int kolejnosc, int dokId);
  bool RozliczPrase(int towId, std::int16_t stawka, TDateTime dzien, bool sledzona, Extended& ilosc, int kolejnosc,
                    int dokId);
  // The lots the negative shift line released, summed per lot.
  void ZbierzRozPrtMagPrzesuniecia(int dokId, int kolejnosc);
  // The copy of a source lot in the warehouse (made when missing), with the
  // line's quantity on it.
  int DodajDoKopiiPartii(int towId, std::int16_t stawka, TDateTime dzien, Extended ilosc, int kolejnosc, int dokId,
                         int zrodloDokId, int kolejnyWDniu, TDateTime data, int magId, int zrodloPMId);
  // A lot of the goods taking over a shifted lot's number, price and rate.
  int PartiaPrzesuniecia(int zrodloTowId, int zrodloPMId, TDateTime dzien, Extended ilosc, int kolejnosc, int dokId,
                         int kolejnyWDniu, TDateTime data, int magId, std::int16_t stawka, Extended cena,
                         AnsiString nrPartii, int towId);

  // A lot released by a shift's negative lines.
  struct TRozPrzec {
    int TowId, PMId;
    Extended IloscPrt;
    AnsiString NrPartii;
    Extended CenaZak;
    std::int16_t Stawka;
  };
  std::vector<TRozPrzec> DSRozPrzec;
  TVelIntegerIndex IndeksRozPoprzedniego{100};
  TVelIntegerIndex IndeksPras{100};
  TKMQuery* QRozMMW = nullptr;
  TKMQuery* QPras = nullptr;

  TDmTRVWDWykazy* Wykazy;
  TList* ProfilePrtMag = nullptr;
  TTRVStanyRemanentu* StanyRemanentu = nullptr;
  // (DokId, Kolejnosc) of the lines whose allocations changed.
  TVelSetOfCoords ZmienionePozycje{200};
  TVelSetOfIntegers ZmienioneDokumenty{100};
  TVelIntegerIndex IndeksRoz{100};
  int PoprzedniDokId = -1;
  // The origin data of the lots the settled document's lines open, read at
  // the first new lot of a settlement.
  TTRVDaneDostawy DaneDostawy;
  // The automatic lot-number counter as this settlement last read or wrote it.
  struct {
    bool Wczytany = false, Jest = false;
    AnsiString Format;
    int Wartosc = 0;
  } Licznik;

  TKMQuery* QPoz = nullptr;
  TKMQuery* QRoz = nullptr;
  TMDataSet* DSRec = nullptr;
  TKMQuery* QFifoDok = nullptr;
  TKMQuery* QFifoPoz = nullptr;
  TKMQuery* QFifoRoz = nullptr;
  // The settled document whose lines (QPoz) and lot rows (QRoz) stay open
  // after RozliczDokument because it wrote no row, and when they were read.
  int OdczytDokId = -1;
  TTRVStanOdczytu OdczytStan;

private:
  void Zamknij();
};
