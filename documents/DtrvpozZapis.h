#pragma once
// What a document line's save asks of the warehouse lots: the allocation
// rows of the lines' splits, the lots they touch recomputed, and the saved
// document settled against the lots. The stock installs them when the
// program starts (ZainstalujPartieZapisuPozycji); a save that needs one that
// is not installed raises.
#include "trvdb/Trvbaza.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <functional>
#include <vector>

class TDmTRVWDWykazy;
class TKMQuery;
struct TTRVDaneNowejPrtMag;
struct TTRVTekstPoz;

// The saved document's stored lines (PozDok's columns) with their texts,
// and its lot rows of every kind with their lots' columns, as the line
// write read them in transaction Transakcja while the connection had
// written Wiersze rows: while it has written none since, they are the
// stored rows, and the settlement takes them instead of reading again.
struct TTRVOdczytZapisuPozycji {
  TKMQuery* Linie = nullptr;
  const std::vector<TTRVTekstPoz*>* Teksty = nullptr;
  TKMQuery* RozPrtMag = nullptr;
  TTRVStanOdczytu Stan;
};

struct TTRVPartieZapisuPozycji {
  // The lot of a split entry's new-lot data (found or made, with its
  // details) and the line's row of code znaczenie on it; answers the lot id.
  std::function<int(TDmTRVWDWykazy* wykazy, int towId, int magId, Extended cena, std::int16_t stawka, TDateTime data,
                    int kolejnyWDniu, const TTRVDaneNowejPrtMag& nowa, int dokId, int kolejnosc,
                    std::uint8_t znaczenie, Extended iloscPrt)>
      NowaPartia;
  // The line's row of code znaczenie on lot pmId: its quantity set when the
  // row is stored (zapisany), else the row added.
  std::function<void(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::uint8_t znaczenie, int dokId, int kolejnosc,
                     Extended iloscPrt, bool zapisany)>
      UstawRozPrtMag;
  // The line's rows of code znaczenie on lot pmId taken out (codes 0 and 2
  // go together).
  std::function<void(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::uint8_t znaczenie, int dokId, int kolejnosc)>
      UsunRozPrtMag;
  // The lot recomputed: origin data, delivered quantity and state.
  std::function<void(TDmTRVWDWykazy* wykazy, int towId, int pmId)> Przelicz;
  // The saved document settled against the lots, the lines it settles
  // re-priced and the documents it changes stamped; odczyt (may be null):
  // what the line write read.
  std::function<void(TDmTRVWDWykazy* wykazy, int dokId, int magId, std::int16_t typDok, int opcja1, int kontrId,
                     bool aktywny, TDateTime data, int kolejnyWDniu, const TTRVOdczytZapisuPozycji* odczyt)>
      Rozlicz;
};
// Sets them; answers the ones set before.
TTRVPartieZapisuPozycji UstawPartieZapisuPozycji(TTRVPartieZapisuPozycji partie);
