#pragma once
// TDmTRVListaKodowWazonych: the weighed-barcode formats (table KodWazony)
// and the barcode services that walk them: recognition of scanned and typed
// codes and the check-digit test, under the barcode settings it caches.
#include "framework/Dtrvlitb.h"
#include "vcl/core/DateUtils.h"

#include <memory>

class TMConnection;
class TMStatement;

// The kind of a code: 0 anything else, 1 EAN-8, 2 EAN-13, 3 UPC-A (11
// digits get "0" in front), 4 eight digits beginning with "0" or seven
// digits (then "0" is put in front), 5 a weighed pattern code: 13 digits and
// "?", beginning with "2", the first "?" after the third character. A
// pattern code is cut before its first "?"; with cut its prefix and its
// leading zeros go as well (unless nothing but zeros is left).
int RozpoznajRodzajKodu(AnsiString& kod, bool obetnij);

// The barcode settings of group "Wykazy" as the services use them.
struct TTRVUstawieniaKodow {
  int MinDlugosc = 1;
  int MaxDlugosc = 13;
  bool Litery = false;
  bool OdZera = false;
  int JakKodWlasny = 0;
  bool Zwolnione = true;
  int PrefixWlasny = 200;
  int PierwszyWlasny = 1001;
  bool SumaEAN = true;
  bool SumaUPCA = false;
  bool AutomatyczneWazone = false;
  int WlasneWazone = 0;
  int KodyKrotkie = 0;
  int MinKrotki = 1;
  int MaxKrotki = 999;
};

class TKMQuery;
class TVelSetOfIntegers;

// Sorted by "KWId", "Prefix", "Nazwa", "WartoscWKodzie" or
// "PrecyzjaWKodzie"; deleting a row is UsunKodWazony.
class TDmTRVListaKodowWazonych : public TDmTRVListaTabeli {
public:
  TDmTRVListaKodowWazonych(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);
  ~TDmTRVListaKodowWazonych() override;

  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  void PrzygotujSQL() override;
  // The current row's pattern.
  void GetOpis(AnsiString& opis) override { opis = GetWzorzecKodu(); }
  void KopiujZElementu(TDmTRVElement* element) override;

  // The pattern of the current row.
  AnsiString GetWzorzecKodu();

  // Reads the settings again when the context reloaded its own since the
  // last read.
  void WczytajUstawieniaKodow();
  const TTRVUstawieniaKodow& Ustawienia() const { return ustawienia_; }

  // 0 a valid code that is no weighed code; 1 a pattern code of a format
  // (with wzorce); 2 a weighed code of a format: the code becomes its pattern
  // code, wartosc the embedded number, wartoscWKodzie the format's flag;
  // 3 an invalid code, or ETRVWDError 2404 with wyjatek.
  int RozpoznajKod(AnsiString& kod, long double& wartosc, bool& wartoscWKodzie, bool wzorce, bool wyjatek);
  // True when the code may be used as it now stands. A wrong check digit by
  // tryb: 0 raises 2826, 1 false, 2 corrected, 3 asks (Yes corrects, No
  // false), 4 asks (No aborts silently).
  bool SprawdzSumeKontrolna(AnsiString& kod, std::uint8_t tryb);

  // Completes a typed weighed code to its pattern code or numbers a new own
  // weighed code. Modes: 0 complete or number, 1 complete or tell that it
  // could be numbered, 2 complete only, 3 complete also cutting a longer code.
  bool UzupelnijKodWazony(AnsiString& kod, std::uint8_t tryb);
  // Adds to idy the numbers of main and extra codes shaped as prefix, cyfry
  // number digits, znakiZapytania "?" and koncowe trailing digits; how many
  // it added.
  int ZbierzNumeryKodowWlasnych(TVelSetOfIntegers* idy, const AnsiString& prefix, int cyfry, int znakiZapytania,
                                int koncowe);
  // The next free own code; empty when the range is used up.
  AnsiString PodajWolnyKodWlasny();
  // The short extra code of a weighed code; empty when there is none.
  AnsiString PodajKodKrotkiWazonego(const AnsiString& kod);
  // 0 no item uses the code, 1 it is an item's main code, 2 an extra code.
  // The optional outputs are written only when given.
  int ZnajdzTowarKodu(const AnsiString& kod, int& towId, bool& aktywny, AnsiString& opis, int* asId = nullptr,
                      std::uint8_t* typTowaru = nullptr, bool* indeks = nullptr, long double* iloscWKodzie = nullptr);

private:
  TTRVUstawieniaKodow ustawienia_;
  // When the settings were taken, on the steady clock (SteadyMs).
  std::int64_t czasUstawien_ = 0;
  // The owner look-ups of ZnajdzTowarKodu (main code, extra code), made on
  // first use and kept, so that their statements are prepared once; the
  // main code's statement with the connection it was prepared on.
  std::unique_ptr<TMStatement> kodGlowny_;
  TMConnection* polaczenieKodu_ = nullptr;
  std::unique_ptr<TKMQuery> kodDodatkowy_;
  TKMQuery* ZapytanieKodu(std::unique_ptr<TKMQuery>& q, const char* sql);
};
