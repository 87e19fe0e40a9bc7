#pragma once
// The data of the goods comparison across shops: one small object per
// (kind, shop, goods item) that knows the query fetching its kind for one
// shop and a set of goods, how to read the answer, how several shops make
// one cell and how the cell reads; the request (up to 255 objects of one
// kind and shop, run as one query by the comparison window's worker) and
// the buffer of every datum asked for, in key order in buckets of 10 to 20
// objects, capped at 100,000 objects by a least-recently-used order.
// The buffer is used by the GUI thread only; a request crosses to the
// worker and back through the window's queues.
#include "controls/Mctltype.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"

#include <cstdint>

class TDmTRVWDWykazy;
class TKMQuery;
class TMCustomDataSet;
class TMQueue;

// The kinds: 0..3 locks, 4..13 imposed prices, 14 the shops' stock.
constexpr std::uint8_t PGSStanMag = 14;
// A request holds at most this many objects; the request queue is full at
// PGSPelnaKolejka requests; the buffer keeps at most PGSPojemnosc objects.
constexpr int PGSMaksWKwerendzie = 255;
constexpr int PGSPelnaKolejka = 32;
constexpr int PGSPojemnosc = 100000;
// A bucket splits above PGSMaksWKubelku objects into PGSPolowaKubelka and
// the rest; neighbours merge while together below PGSPolowaKubelka.
constexpr int PGSMaksWKubelku = 20;
constexpr int PGSPolowaKubelka = 10;

// The states of a datum.
enum : std::uint8_t { PGSOczekuje = 0, PGSBrak = 1, PGSWczytana = 2, PGSBlad = 255 };

// What Tekst gathers for one cell.
struct AgregatDanych {
  Extended Wartosc = 0;
  Extended WartoscMax = 0;
  int Licznik1 = 0;
  int Licznik2 = 0;
  int Licznik3 = 0;
};

struct KubelekDanych;

class TTRVPGSDana : public TObject {
public:
  TTRVPGSDana(int sklepId, int towId);

  int SklepId = -1;
  int TowId = -1;
  std::uint8_t StanDanej = PGSOczekuje;
  KubelekDanych* Kubelek = nullptr;
  TTRVPGSDana* NastepnaWKubelku = nullptr;
  // Neighbours towards the most and the least recently used.
  TTRVPGSDana* Nowsza = nullptr;
  TTRVPGSDana* Starsza = nullptr;

  // Stores the key and clears the state and the links (not the value).
  virtual void Inicjuj(int sklepId, int towId);
  virtual std::uint8_t GetTypDanych() const = 0;
  // The query for the shop and the goods that are the keys of indeks.
  virtual void PrzygotujSQL(TDmTRVWDWykazy* wykazy, int sklepId, AnsiString& sql, TVelIntegerIndex* indeks) = 0;
  // Reads the open data set into the request's objects dane (TTRVPGSDana*);
  // indeks maps a goods id to its object's position in dane.
  virtual void Wczytaj(TDmTRVWDWykazy* wykazy, TList* dane, TMCustomDataSet* zbior, TVelIntegerIndex* indeks) = 0;
  // The state, and the value when the source is of the same kind.
  virtual void Przepisz(TTRVPGSDana* zrodlo);
  virtual void ZacznijAgregat(AgregatDanych& agregat) = 0;
  virtual void DodajDoAgregatu(AgregatDanych& agregat, bool jestWartosc) = 0;
  virtual AnsiString TekstAgregatu(AgregatDanych& agregat) = 0;
  virtual bool CzyDoPrawej() = 0;
};

// Kinds 0..3: a lock of the head office for the shop.
class TTRVPGSDanaBlokada : public TTRVPGSDana {
public:
  // rodzaj: 0 suppliers, 1 purchase price, 2 sale prices, 3 other changes.
  TTRVPGSDanaBlokada(int sklepId, std::uint8_t rodzaj, int towId);

  std::uint8_t RodzajBlokady;
  bool Zablokowany = false;
  // Locked from the goods card (the card setting is on and the shop has no lock).
  bool ZKarty = false;

  std::uint8_t GetTypDanych() const override { return RodzajBlokady; }
  void PrzygotujSQL(TDmTRVWDWykazy* wykazy, int sklepId, AnsiString& sql, TVelIntegerIndex* indeks) override;
  void Wczytaj(TDmTRVWDWykazy* wykazy, TList* dane, TMCustomDataSet* zbior, TVelIntegerIndex* indeks) override;
  void Przepisz(TTRVPGSDana* zrodlo) override;
  void ZacznijAgregat(AgregatDanych& agregat) override;
  void DodajDoAgregatu(AgregatDanych& agregat, bool jestWartosc) override;
  AnsiString TekstAgregatu(AgregatDanych& agregat) override;
  bool CzyDoPrawej() override { return false; }
};

// Kinds 4..13: the price the head office imposes on the shop.
class TTRVPGSDanaNarzCena : public TTRVPGSDana {
public:
  // rodzaj: 1 retail, 2 wholesale, 3 night, 4 additional, 5 purchase.
  TTRVPGSDanaNarzCena(int sklepId, bool brutto, std::uint8_t rodzaj, int towId);

  std::uint8_t RodzajCeny;
  bool Brutto;
  Extended Cena = 0;
  // The goods card's price (the shop has no lock of its own).
  bool ZKarty = false;

  std::uint8_t GetTypDanych() const override;
  void PrzygotujSQL(TDmTRVWDWykazy* wykazy, int sklepId, AnsiString& sql, TVelIntegerIndex* indeks) override;
  void Wczytaj(TDmTRVWDWykazy* wykazy, TList* dane, TMCustomDataSet* zbior, TVelIntegerIndex* indeks) override;
  void Przepisz(TTRVPGSDana* zrodlo) override;
  void ZacznijAgregat(AgregatDanych& agregat) override;
  void DodajDoAgregatu(AgregatDanych& agregat, bool jestWartosc) override;
  AnsiString TekstAgregatu(AgregatDanych& agregat) override;
  bool CzyDoPrawej() override { return true; }
};

// Kind 14: the shop's stock of the item over its warehouses.
class TTRVPGSDanaStanMag : public TTRVPGSDana {
public:
  TTRVPGSDanaStanMag(int sklepId, int towId);

  Extended Ilosc = 0;

  std::uint8_t GetTypDanych() const override { return PGSStanMag; }
  void PrzygotujSQL(TDmTRVWDWykazy* wykazy, int sklepId, AnsiString& sql, TVelIntegerIndex* indeks) override;
  void Wczytaj(TDmTRVWDWykazy* wykazy, TList* dane, TMCustomDataSet* zbior, TVelIntegerIndex* indeks) override;
  void Przepisz(TTRVPGSDana* zrodlo) override;
  void ZacznijAgregat(AgregatDanych& agregat) override;
  void DodajDoAgregatu(AgregatDanych& agregat, bool jestWartosc) override;
  AnsiString TekstAgregatu(AgregatDanych& agregat) override;
  bool CzyDoPrawej() override { return true; }
};

// The caption of a kind; empty for a number outside 0..14.
AnsiString NazwaTypuDanych(std::uint8_t typ);
// A new object of the kind; nil for a number outside 0..14.
TTRVPGSDana* UtworzDane(std::uint8_t typ, int sklepId, int towId);
// The keys of indeks as an SQL id list, naLinie (1..64) to a line, every
// line indented by wciecie (0..80) blanks.
AnsiString ListaIdDoSQL(TVelIntegerIndex* indeks, int wciecie, int naLinie);
void OznaczBrak(TTRVPGSDana* dana);
void OznaczBlad(TTRVPGSDana* dana);
void OznaczWczytana(TTRVPGSDana* dana);

// A request and, once run, its response: objects of one kind and one shop.
class TTRVPGSKwerenda : public TObject {
public:
  TTRVPGSKwerenda();
  ~TTRVPGSKwerenda() override;

  int GetIlosc() const { return Dane.GetCount(); }
  TTRVPGSDana* GetDana(int i) const;
  // Room left, and empty or of this kind and shop.
  bool CzyPasuje(std::uint8_t typ, int sklepId, int towId) const;
  // Adds the pair unless the goods item is already in the request.
  void Dodaj(std::uint8_t typ, int sklepId, int towId);
  // Runs the request on query (worker thread): a failure of the query is
  // dropped and leaves every object failed; otherwise objects without a row
  // are answered without a value.
  void Wykonaj(TDmTRVWDWykazy* wykazy, TKMQuery* query);

  TList Dane;
  TVelIntegerIndex Indeks{100};
};

struct KubelekDanych {
  TTRVPGSDana* Pierwsza = nullptr;
  int Ilosc = 0;
};

// The least-recently-used order; it links the objects, never owns them.
class TTRVPGSRingBuffer : public TObject {
public:
  void Dodaj(TTRVPGSDana* dana);
  void Uzyj(TTRVPGSDana* dana);
  // The least recently used object, unlinked, once PGSPojemnosc or more are
  // linked; nil otherwise.
  TTRVPGSDana* WyjmijNajstarsza();
  void Wyczysc();

  TTRVPGSDana* Najstarsza = nullptr;
  TTRVPGSDana* Najnowsza = nullptr;
  int Ilosc = 0;
};

class TTRVPGSBufor : public TObject {
public:
  TTRVPGSBufor();
  ~TTRVPGSBufor() override;

  void Wyczysc();
  // Creates the missing objects of the kind for every shop and goods item
  // and queues requests for them; false when the queue is full.
  bool Zamow(TMQueue* kolejka, std::uint8_t typ, TVelSetOfIntegers* towary, TVelSetOfIntegers* sklepy);
  // Copies a response into the buffer's objects; sklepId: the shop of the
  // last object copied, -1 when none was found.
  void Przyjmij(TTRVPGSKwerenda* odpowiedz, int& sklepId);
  // The cell of the goods item in a column of kolumnySklepow (shop id ->
  // column): "!" a failure, "?" pending, else the kind's text.
  void Tekst(AnsiString& tekst, std::uint8_t typ, int towId, int kolumna, TVelIntegerIndex* kolumnySklepow);
  void Wyrownanie(TMAlignment& wyrownanie, std::uint8_t typ, int towId, int kolumna,
                  TVelIntegerIndex* kolumnySklepow);

  // ---- the buckets
  TTRVPGSDana* ZnajdzDana(std::uint8_t typ, int sklepId, int towId) const;
  // Inserts a new object of the key (evicting the least recently used ones
  // beyond the cap); nil when the key is already held. The caller links it
  // into Kolejnosc.
  TTRVPGSDana* DodajDana(std::uint8_t typ, int sklepId, int towId);
  // Removes the key's object, freeing it unless it is zachowaj; false when
  // it is not held.
  bool UsunDana(std::uint8_t typ, int sklepId, TTRVPGSDana* zachowaj, int towId);
  int GetIloscKubelkow() const { return Kubelki.GetCount(); }
  KubelekDanych* GetKubelek(int i) const { return static_cast<KubelekDanych*>(Kubelki.Get(i)); }

  TList Kubelki;
  TTRVPGSRingBuffer Kolejnosc;

private:
  int SzukajKubelka(std::uint8_t typ, int sklepId, int towId) const;
  void Polacz(int wczesniejszy);
};

// -1 when the key sorts before the object, 1 after it, 0 equal.
int PorownajKlucz(const TTRVPGSDana* dana, std::uint8_t typ, int sklepId, int towId);
