#pragma once
// Till-server orders: the order TTRVZlecenieSerKas stored as rows of KasPar
// ("_Z" + id the header, "_P" + id + "_" + name its parameters, "_K" + id +
// "_..." the till server's messages, "_W" + id a number), its messages, the
// list of one device's orders TTRVListaZlecenSerKas and invalidation.
//
// An id is 24 digits: the server's clock as a 17-digit stamp (date format
// 13) and a 7-digit counter, taken inside the write-locking transaction that
// writes the header, so concurrent writers get different ids.
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <memory>
#include <vector>

class TTRVBazaDanych;
class TMConfig;
class TMDataSet;

// States: 0 no id yet, 1 W waiting, 2 A, 3 S, 4 B, 5 F, 6 K, 7 I invalidated.
// Kinds: 0 T connection test, 1 E export, 2 I sales import, 3 P receipt
// import, 4 A, 5 O, 6 N, 7 S special operation, 8 L.
struct TTRVKomunikatZleceniaSerKas {
  int Rodzaj = 0;  // 0 information, 1 warning, 2 error
  AnsiString Tekst;
};

class TTRVZlecenieSerKas : public TObject {
public:
  TTRVZlecenieSerKas(int kasaId, const AnsiString& opis, int parametr, std::uint8_t typ);

  // 0 while the order has no id, else Status.
  std::uint8_t GetStatus() const;
  // An unwritten order again (KasaId kept, opis cleaned at once).
  void Wyczysc(std::uint8_t typ, int parametr, const AnsiString& opis);
  // Reads the order of KasaId with that id; false (nothing changed) when
  // there is none. w (may be null) gets the "_W" row's number.
  bool Wczytaj(TTRVBazaDanych* baza, const AnsiString& zlecId, int* w, bool zKomunikatami);
  // The stored messages; none for an order in state 0, 1, 2 or 7.
  void WczytajKomunikaty(TTRVBazaDanych* baza);
  void DodajKomunikat(int rodzaj, const AnsiString& tekst);
  void UsunKomunikaty() { Komunikaty.clear(); }
  // Writes the unwritten order in state status (1 or 3) with the visible,
  // named parameters of parametry (may be nil). 2027 for an order that has
  // an id, 2028 for another state.
  void Zapisz(TTRVBazaDanych* baza, std::uint8_t status, TMConfig* parametry);

  int KasaId;
  AnsiString ZlecId;
  std::uint8_t Status = 0;
  std::uint8_t Typ;
  int Parametr;
  AnsiString Opis;
  int Numer = -1;
  bool Alarm = false;
  AnsiString TekstDodatkowy;
  bool NieUsuwac = false;
  TDateTime OstZmiana = 0;
  int Licznik = 0;
  std::vector<TTRVKomunikatZleceniaSerKas> Komunikaty;
};

// The header: ten fields joined by ";".
AnsiString ZlozTekstZlecenia(std::uint8_t status, std::uint8_t typ, int numer, bool alarm, TDateTime ostZmiana,
                             int parametr, const AnsiString& opis, bool nieUsuwac, const AnsiString& tekstDodatkowy,
                             int licznik);
// The reverse; unreadable or missing fields take their defaults.
void RozbierzTekstZlecenia(const AnsiString& tekst, std::uint8_t& status, std::uint8_t& typ, int& numer, bool& alarm,
                           TDateTime& ostZmiana, int& parametr, AnsiString& opis, bool& nieUsuwac,
                           AnsiString& tekstDodatkowy, int& licznik);
// The description and the extra text as written: only letters, digits, "_"
// and blanks (the extra text also some punctuation), cut at 64 / 128.
AnsiString OczyscOpisZlecenia(const AnsiString& opis);
AnsiString OczyscTekstDodatkowyZlecenia(const AnsiString& tekst);

// Moves a pending order (state 1 or 2) to state 7; typ gets its kind. The
// header is rewritten only while it still holds what was read: false when
// the order was not pending or the till server changed it meanwhile.
bool UniewaznijZlecenie(TTRVBazaDanych* baza, int kasaId, const AnsiString& zlecId, std::uint8_t& typ);

class TTRVListaZlecenSerKas : public TObject {
public:
  explicit TTRVListaZlecenSerKas(TTRVBazaDanych* baza);
  ~TTRVListaZlecenSerKas() override;

  int GetIlosc() const;
  // The trimmed id of row indeks; "" outside.
  AnsiString GetZlecId(int indeks) const;
  // Ids left out by filters 0 to 2 (sorted, no duplicates).
  TStringList* ZnaneZlecenia();
  void Wyczysc();
  // The rows of KasaId's orders that Filtr keeps.
  void Odswiez();
  // Invalidates every listed order, committing after every 20.
  void Uniewaznij();

  TTRVBazaDanych* Baza;
  // Naglowek, ZlecId, Status, Typ, Alarm, OstZmiana, NieUsuwac.
  TMDataSet* Dane;
  int KasaId = -1;
  std::uint8_t Filtr = 6;
  TDateTime CzasOdniesienia = 0;
  // Kinds 0..8.
  std::uint16_t Typy = 0;
  bool CzyTyp(int typ) const { return typ >= 0 && typ <= 8 && (Typy & (1u << typ)); }
  void DodajTyp(int typ) {
    if (typ >= 0 && typ <= 8) Typy |= static_cast<std::uint16_t>(1u << typ);
  }
  int SekundNaPotwierdzenie = 60;
  int MinutNaRozpoczecie = 10;
  int MinutDoUbicia = 60;

private:
  std::unique_ptr<TStringList> znane_;
};
