#pragma once
// TDmTRVNazwySkrocone: the rules of the short names that the tills print
// (configuration "NazwaSkrocona"), their checks and the generator of a free
// short name. TTRVIndeksSkrotow: the in-memory index of the short names in
// use and of the last number given to each stem (database kind 6).
// TTRVSkrotyTowaru: what the module reads of a goods item.
#include "framework/Dtrvwdbs.h"

#include <string>
#include <vector>

class TDmTRVWDWykazy;
class TKMQuery;
class TMField;
class TStrings;

// Two short names are equal (0) when they are equal trimmed, ignoring case,
// in the Polish letter order; otherwise <0 or >0.
int PorownajSkroty(const AnsiString& a, const AnsiString& b);

// The short names of one goods item: its main short name, the number of its
// additional codes and the (trimmed) short name of additional code i.
class TTRVSkrotyTowaru {
public:
  virtual ~TTRVSkrotyTowaru() = default;
  virtual void GetSkrot(AnsiString& tekst) = 0;
  virtual int GetIloscKodowDod() = 0;
  virtual void GetSkrotKoduDod(int i, AnsiString& tekst) = 0;
};

class TTRVIndeksSkrotow {
public:
  TTRVIndeksSkrotow() = default;

  // Nothing for an empty trimmed name or a negative id. wSortowanymMiejscu:
  // after every equal row; else at the end (a bulk load, then Sortuj).
  void Dodaj(const AnsiString& skrot, int towId, bool wSortowanymMiejscu, bool aktywny, const AnsiString& nazwa,
             bool dodatkowy);
  // Short name, then main codes before additional ones, then TowId.
  void Sortuj();
  // The first row whose short name equals skrot, passing over the rows of
  // goods item pomin; false for an empty name or no such row.
  bool Znajdz(const AnsiString& skrot, int& towId, bool& aktywny, AnsiString& nazwa, bool& dodatkowy,
              int pomin = -1) const;
  // The greatest number given with the stem; 0 for an empty or unknown stem.
  int OstatniNumer(const AnsiString& poczatek) const;
  // Raises the stem's number to nr (a new stem takes it); nothing for nr <= 0
  // or an empty stem.
  void ZapamietajNumer(const AnsiString& poczatek, int nr);

  int GetIloscNazw() const { return static_cast<int>(nazwy_.size()); }
  int GetIloscPoczatkow() const { return static_cast<int>(poczatki_.size()); }

private:
  struct Nazwa {
    std::u16string klucz;  // the weights of the trimmed short name
    AnsiString Skrot;
    int TowId;
    bool Dodatkowy;
    AnsiString Nazwa;
    bool Aktywny;
  };
  struct Poczatek {
    std::u16string klucz;
    AnsiString Poczatek;
    int OstIndeks;
  };
  static bool Przed(const Nazwa& a, const Nazwa& b);
  std::vector<Nazwa>::const_iterator PierwszaRowna(const std::u16string& klucz) const;
  std::vector<Poczatek>::const_iterator ZnajdzPoczatek(const std::u16string& klucz) const;

  std::vector<Nazwa> nazwy_;
  std::vector<Poczatek> poczatki_;
};

class TDmTRVNazwySkrocone : public TDmTRVWDBase {
public:
  // Create with CreateDataModule/MakeDataModule. Applies the defaults; the
  // creator reads the rules with WczytajUstawienia.
  TDmTRVNazwySkrocone(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVNazwySkrocone() override;

  // The rules of "NazwaSkrocona"; when none of its keys is stored, the older
  // keys of "Wykazy".
  void WczytajUstawienia();
  void UstawDomyslne();
  // Each keeps the invariants: the special characters are of the special
  // set, the separator is 0, a space or a special character, the other
  // separators are special characters that are not ZnakiSpecjalne,
  // 1 <= MinDlugosc <= MaxDlugosc, 5 <= MaxDlugosc <= 40.
  void UstawZnakiSpecjalne(const AnsiString& tekst);
  void UstawSeparator(char32_t znak);
  void UstawInneSeparatory(const AnsiString& tekst);
  void UstawMinDlugosc(int dlugosc);
  void UstawMaxDlugosc(int dlugosc);

  // The short name obeys the rules; the message says why not.
  bool SprawdzSkrot(const AnsiString& skrot, AnsiString& komunikat, bool dodatkowy);
  // No other code of the goods item (may be null) has the short name.
  // nrKodu: the additional code's index, -1 for the main code.
  bool SprawdzInneKodyTowaru(const AnsiString& skrot, TTRVSkrotyTowaru* towar, AnsiString& komunikat, int nrKodu);
  // The TowId of a goods item other than pomin that uses the short name
  // (main codes first, then additional codes), -1 when none does.
  // dodatkowy only changes the wording.
  int SprawdzUnikalnosc(const AnsiString& skrot, AnsiString& komunikat, int pomin, bool dodatkowy);
  // A free short name made from a goods name; also returned. lista: the
  // short names already given in the current batch (may be null).
  AnsiString UtworzSkrot(const AnsiString& zrodlo, TTRVSkrotyTowaru* towar, AnsiString& skrot, TStrings* lista,
                         int pomin, bool zBaza, int nrKodu);
  // A typed short name made free: whole words, the unnumbered form first.
  AnsiString UtworzSkrotPelny(const AnsiString& zrodlo, TTRVSkrotyTowaru* towar, AnsiString& skrot, int pomin,
                              bool zBaza, int nrKodu);
  // Records a saved short name in the index (when there is one).
  void ZarejestrujSkrot(const AnsiString& skrot, int towId, bool aktywny, const AnsiString& nazwa, bool dodatkowy);

  TDmTRVWDWykazy* Wykazy;
  TKMQuery* QSzukaj;
  // 0: too long joined words are cut to three characters but the last;
  // 1: whole words, cut at the end.
  int JakTworzycSkrot = 0;
  bool CzyPolskieZnaki = true;
  bool CzyMaleLitery = true;
  AnsiString ZnakiSpecjalne;
  // 0: words joined with nothing; a space; or one of ZnakiSpecjalne.
  char32_t SpacjeZamienicNaZnak = U' ';
  AnsiString InneSeparatory = "'\"";
  int MinDlugosc = 1;
  int MaxDlugosc = 12;
  // Owned; made by the first SprawdzUnikalnosc in database kind 6 (and
  // again by the next one when reading the names failed).
  TTRVIndeksSkrotow* IndeksSkrotow = nullptr;

private:
  AnsiString Oczysc(const AnsiString& zrodlo) const;
  // The words joined as the separator asks; skrocone: every word but the
  // last cut to three characters.
  AnsiString Slowa(const AnsiString& tekst, bool skrocone) const;
  // Steps after the words: separator, Polish letters, capitals.
  AnsiString Przeksztalc(const AnsiString& tekst) const;
  AnsiString Numeruj(const AnsiString& tekst, TTRVSkrotyTowaru* towar, TStrings* lista, int pomin, bool zBaza,
                     int nrKodu, bool pelny);
  void WypelnijIndeks();
  AnsiString Zajety(const AnsiString& s, bool dodatkowy, bool zDodatkowego, bool aktywny, int towId,
                    const AnsiString& nazwa) const;

  TMField* towId_;
  TMField* aktywny_;
  TMField* nazwa_;
};
