#pragma once
// TTRVWeryfikacjaPozycji: the self-check of one line write. Before the write
// it remembers the lines and the stock each goods item must show after it;
// after the write it reads PozDok with the batches, the settlements and Istw
// back and raises at the first difference.
#include "qx7tools/Velcont.h"
#include "vcl/core/SysUtils.h"

#include <functional>
#include <vector>

class TDmTRVPozycjeDok;
class TDmTRVWDWykazy;
class TKMQuery;
class TMField;

struct TTRVWerPozRozliczenie {
  int PrtDokId = -1;
  int PrtKolejnosc = -1;
  Extended Ilosc = 0;
};

// One remembered line.
class TTRVWerPozNode {
public:
  TTRVWerPozNode() = default;
  ~TTRVWerPozNode() { UsunRozliczenia(); }
  TTRVWerPozNode(const TTRVWerPozNode&) = delete;
  TTRVWerPozNode& operator=(const TTRVWerPozNode&) = delete;

  // In (PrtDokId, PrtKolejnosc) order; a key added twice raises.
  void DodajRozliczenie(int prtDokId, int prtKolejnosc, Extended ilosc);
  // False and ilosc 0 when absent.
  bool ZnajdzRozliczenie(int prtDokId, int prtKolejnosc, Extended& ilosc) const;
  void UsunRozliczenia();

  std::vector<TTRVWerPozRozliczenie*> Rozliczenia;
  int Kolejnosc = 0;
  int TowId = -1;
  int TypPoz = 0;
  Extended IloscPlus = 0;
  Extended IloscMinus = 0;
  int PoziomCen = 1;
  int Metoda = 0;
  Extended CenaDomyslna = 0;
  Extended CenaPrzedRab = 0;
  Extended RabatProc = 0;
  Extended CenaPoRab = 0;
  Extended Wartosc = 0;
  Extended CenaDet = 0;
  Extended CenaMag = 0;
  int Stawka = -1;
  int TypTowaru = 0;
  Extended IleWZgrzewce = 0;
  int TypPartii = -1;
  AnsiString Cecha1;
  AnsiString Cecha2;
  TDateTime DataWazn = 0;
};

class TTRVWeryfikacjaPozycji {
public:
  explicit TTRVWeryfikacjaPozycji(TDmTRVWDWykazy* wykazy);
  ~TTRVWeryfikacjaPozycji();
  TTRVWeryfikacjaPozycji(const TTRVWeryfikacjaPozycji&) = delete;
  TTRVWeryfikacjaPozycji& operator=(const TTRVWeryfikacjaPozycji&) = delete;

  void Wyczysc(bool poprzedni, bool aktualny);
  void UsunPozycje();
  // dokId: the stored document whose lines moved stock (-1: none). Lines
  // without goods are not remembered: the write stores none of them.
  void ZapamietajPrzedZapisem(TDmTRVPozycjeDok* pozycje, int dokId, int poprzedniMagId, int aktualnyMagId,
                              bool aktywny);
  // Raises Exception with the first difference found.
  void PorownajPoZapisie(int dokId);

  TDmTRVWDWykazy* Wykazy;
  std::vector<TTRVWerPozNode*> Pozycje;
  int PoprzedniMagId = -1;
  TVelSetOfIntegers PoprzednieTowary{100};
  std::vector<Extended> PoprzednieStany;
  int AktualnyMagId = -1;
  TVelSetOfIntegers AktualneTowary{100};
  std::vector<Extended> AktualneStany;

private:
  // Both expected stocks from the current Istw.
  void DodajStany();
  // Each stock row of the former or the current warehouse, read by q: the
  // goods' index in PoprzednieTowary and in AktualneTowary (-1 when not
  // there) and its stock.
  void DlaStanowMagazynow(TKMQuery& q, const std::function<void(int i, int k, Extended stan)>& f);
};

// round(x - the field's value, 4) is 0.
bool CzyPoleRowne(TMField* pole, Extended x);
// The field's date (NULL: the zero date) is the day of d.
bool CzyDataPolaRowna(TMField* pole, TDateTime d);
