#pragma once
// Warehouse lots: the lot object TTRVPrtMag (a PrtMag row, or a shop's
// SklepPrtMag replica, with its free-text details in the detail lists of
// documents/Utrvrozp), the row operations on lots, allocation rows (RozPrtMag) and details
// (SzczegPrtMag), the recomputation of a lot's derived columns from its
// allocation rows and the transfer of a lot's attributes onto another lot.
//
// Every writer here runs in a transaction of its own only when the thread
// has none open; inside a caller's transaction it neither commits nor rolls
// back. A date below 0.1 is no date: written as NULL, and NULL reads as 0.
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include "documents/Utrvrozp.h"
#include "qx7data/Mconnect.h"

#include <cstdint>
#include <unordered_map>

class TDmTRVWDWykazy;

// Allocation row kinds (RozPrtMag.Znaczenie).
enum : std::uint8_t {
  RPM_Ilosc = 0,      // a signed quantity moved into or out of the lot
  RPM_Zrodlo = 1,     // the origin row: the line that created the lot
  RPM_IloscPoza = 2,  // a quantity kept apart from the stock
};

// Detail kinds (SzczegPrtMag.TypDanych).
enum : std::int16_t {
  SPM_Kopia = 0,
  SPM_Opis1 = 101,
  SPM_OrygData = 1101,
  SPM_OrygNrDostawy = 1102,
  SPM_OrygNrPozycji = 1103,
  SPM_OrygDostarczono = 1104,
};

// One warehouse lot in memory.
class TTRVPrtMag : public TObject {
public:
  TTRVPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId);
  ~TTRVPrtMag() override;

  // Frees the details and empties every field.
  void Wyczysc(int towId, int pmId, int sklepId);
  // Reads the head-office lot; ETRVWDError 2048 when there is no such row
  // (the object stays empty).
  void Wczytaj(int towId, int pmId);
  // Reads a shop's replica lot (the shop's goods, warehouse and contractor
  // ids fill TowId, MagId and KontrId); 2048 when missing.
  void WczytajKopie(int sklepId, int sklepTowId, int pmId);
  // The detail of the kind ("" when absent), the details read on first use.
  AnsiString GetSzczegol(std::int16_t typDanych);
  // Sets the detail in memory (UstawSzczegolPrtMag), the details read first.
  void SetSzczegol(std::int16_t typDanych, const AnsiString& tekst);
  // (Re)reads the details of a read lot; nothing for an unread object.
  void WczytajSzczegoly();
  bool CzySzczegolyWczytane() const { return Szczegoly != nullptr; }
  // Writes back a read head-office lot: the details when they were used,
  // NrPartii and DataWazn, then recomputes Pozostalo. Nothing when unread
  // or when nothing differs from what was read.
  void Zapisz();

  TDmTRVWDWykazy* Wykazy;
  int SklepId = -1;
  bool Wczytana = false;
  int TowId = 0;
  int PMId = 0;
  int MagId = -1;
  std::uint8_t Status = 1;
  TDateTime Data = 0;
  int KolejnyWDniu = -1;
  int NrPozycji = -1;
  int KontrId = -1;
  AnsiString NrDostawy;
  AnsiString NrPartii;
  TDateTime DataWazn = 0;
  Extended CenaZak = 0;
  std::int16_t Stawka = -1;
  Extended Dostarczono = 0;
  Extended Pozostalo = 0;
  TDateTime Zmiana = 0;
  // Null until the details are first used; owned.
  TList* Szczegoly = nullptr;

private:
  void ZwolnijSzczegoly();
  void ZapewnijSzczegoly();
  // NrPartii and DataWazn as read (or last saved).
  AnsiString nrPartiiWczytany_;
  TDateTime dataWaznWczytana_ = 0;
};

// The lot of the goods, warehouse, price and rate that receipt line (dokId,
// kolejnosc) created on an earlier save and whose quantity rows are gone
// since; -1 when there is none.
int PartiaDoPonownegoUzycia(TDmTRVWDWykazy* wykazy, int towId, int magId, Extended cenaZak, std::int16_t stawka,
                            int dokId, int kolejnosc);
// The lot that receipt line (dokId, kolejnosc) creates: with szukaj, the
// lot of the same goods, warehouse, price and rate that the line created on
// an earlier save and whose quantity rows are gone since (it gets Status 1,
// the date and expiry again); otherwise a new lot with its origin row.
int ZnajdzLubDodajPartie(TDmTRVWDWykazy* wykazy, int towId, int magId, Extended cenaZak, std::int16_t stawka,
                         TDateTime data, int kolejnyWDniu, const AnsiString& nrPartii, TDateTime dataWazn,
                         bool szukaj, int dokId, int kolejnosc, TDateTime dzien);
// The origin data that the lots of one document's lines take, as stored:
// the document's date, number within the day, number and contractor, and
// its lines' position numbers by Kolejnosc. Read once for the document.
struct TTRVDaneDostawy {
  int DokId = -1;
  bool Jest = false;  // the document's row exists
  TMValue Data, KolejnyWDniu, NrDok, KontrId;
  std::unordered_map<int, TMValue> NrPozycji;
  void Wczytaj(TDmTRVWDWykazy* wykazy, int dokId);
};
// ZnajdzLubDodajPartie with szukaj, then the line's quantity row of code 0
// (iloscPrt) in the lot and the lot recomputed (PrzeliczPartie with the
// origin data and the delivered quantity). A new lot that no allocation row
// names yet is inserted with what the recomputation gives: its origin data
// from dane (the line's document) and the quantity delivered and remaining.
int ZnajdzLubDodajPartieZIloscia(TDmTRVWDWykazy* wykazy, int towId, int magId, Extended cenaZak, std::int16_t stawka,
                                 TDateTime data, int kolejnyWDniu, const AnsiString& nrPartii, TDateTime dataWazn,
                                 int dokId, int kolejnosc, Extended iloscPrt, TDateTime dzien,
                                 const TTRVDaneDostawy& dane);
// A new lot of the goods item copying NrPartii, DataWazn and CenaZak of lot
// pmId; no allocation row, no detail. A missing source inserts nothing, the
// new id is answered all the same.
int KopiujPartie(TDmTRVWDWykazy* wykazy, int towId, int pmId, int magId, TDateTime data, int kolejnyWDniu,
                 std::int16_t stawka);
// One allocation row; an origin row (1) stores no quantity.
void DodajRozPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::uint8_t znaczenie, int dokId, int kolejnosc,
                    Extended iloscPrt, TDateTime dzien);
// The rows of one line on one lot: codes 0 and 2 go together; any other
// code only its own rows.
void UsunRozPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::uint8_t znaczenie, int dokId, int kolejnosc);
void UstawIloscRozPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::uint8_t znaczenie, int dokId,
                         int kolejnosc, Extended iloscPrt);
void DodajSzczegPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::int16_t typDanych, const AnsiString& tekst);
void ZmienSzczegPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::int16_t typDanych, const AnsiString& tekst);
void UsunSzczegPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::int16_t typDanych);

// Recomputes the derived columns of the lot from its allocation rows: with
// daneDostawy the origin data (from the origin document of the lowest
// DokId), with dostarczono the delivered quantity (quantity rows of the
// origin documents), with status the state; Pozostalo (code-0 rows) and
// Zmiana always.
void PrzeliczPartie(TDmTRVWDWykazy* wykazy, int towId, int pmId, bool daneDostawy, bool dostarczono, bool status);
// Copies the chosen attribute groups of the source lot onto the target
// where they differ: the lot number, the expiry date, the four descriptions
// (101..104) and the source delivery data (1101..1104, passed on unchanged
// from a source that itself descends from another lot). A negative id or a
// missing lot does nothing.
void PrzeniesCechyPartii(TDmTRVWDWykazy* wykazy, int towId, int pmId, int zrodloTowId, int zrodloPmId, bool nrPartii,
                         bool dataWazn, bool opisy, bool daneZrodlowe);

// Makes TTRVPrtMag the lot an allocation entry of documents/Utrvrozp reads.
void ZainstalujPartieRozPrtMag();
