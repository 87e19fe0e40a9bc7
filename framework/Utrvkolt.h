#pragma once
// The column model of the table printout: the values a window offers
// (TTRVDaneKolumnyTabeli), the columns it chose (TTRVKolumnaTabeli) and
// their list (TTRVListaKolumnTabeli). Every list owns what it holds.
#include "vcl/core/SysUtils.h"

#include <cstdint>
#include <memory>
#include <vector>

class TMPrintField;
class TTRVListaKolumnTabeli;

// Kinds of value (Typ): 0 text, 1 integer, 2 VAT rate, 3 quantity, 4 amount,
// 5, 6, 7 date-times.
enum : uint8_t {
  tktTekst = 0,
  tktLiczba = 1,
  tktStawkaVat = 2,
  tktIlosc = 3,
  tktKwota = 4,
  tktData = 5,
  tktDataCzas = 6,
  tktDataCzasSekundy = 7
};

class TTRVDaneKolumnyTabeli {
public:
  TTRVDaneKolumnyTabeli(const AnsiString& nazwa, const AnsiString& tytul, uint8_t typ, uint8_t wyrownanie,
                        void* pole);

  // The field name by the data package's rule (raises for a bad name).
  const AnsiString& GetNazwa() const { return nazwa_; }
  void SetNazwa(const AnsiString& v);
  // Trimmed; an empty caption is the name.
  const AnsiString& GetTytul() const { return tytul_; }
  void SetTytul(const AnsiString& v);
  bool MaNazwe(const AnsiString& nazwa) const;

  uint8_t Typ;
  // Horizontal alignment code of the printed cell.
  uint8_t Wyrownanie;
  // Free for the window (its source of the value).
  void* Pole;
  // The print field that shows the value while a printout is built.
  TMPrintField* PoleWydruku = nullptr;

private:
  AnsiString nazwa_;
  AnsiString tytul_;
};

class TTRVListaDanychKolumnyTabeli {
public:
  TTRVListaDanychKolumnyTabeli() = default;
  virtual ~TTRVListaDanychKolumnyTabeli();
  TTRVListaDanychKolumnyTabeli(const TTRVListaDanychKolumnyTabeli&) = delete;
  TTRVListaDanychKolumnyTabeli& operator=(const TTRVListaDanychKolumnyTabeli&) = delete;

  // The index of the new item.
  virtual int Dodaj(const AnsiString& nazwa, const AnsiString& tytul, uint8_t typ, uint8_t wyrownanie, void* pole);
  int GetIlosc() const { return static_cast<int>(dane_.size()); }
  // Null outside the range.
  TTRVDaneKolumnyTabeli* GetDane(int indeks) const;
  // Ignored outside the range.
  void Usun(int indeks);
  void Wyczysc();
  // The first item with the same field name, -1 when none.
  int Znajdz(const AnsiString& nazwa) const;

private:
  std::vector<std::unique_ptr<TTRVDaneKolumnyTabeli>> dane_;
};

// One printed or exported column: the values stacked in its cell.
class TTRVKolumnaTabeli : public TTRVListaDanychKolumnyTabeli {
public:
  TTRVKolumnaTabeli(TTRVListaKolumnTabeli* lista, const AnsiString& nazwa);
  ~TTRVKolumnaTabeli() override;

  TTRVListaKolumnTabeli* GetLista() const { return lista_; }
  // The header text.
  const AnsiString& GetNazwa() const { return nazwa_; }
  // The trimmed text; an empty one takes the caption of the first value.
  void UstawNazwe(const AnsiString& nazwa);
  // Percent of the table's width.
  int GetSzerokosc() const { return szerokosc_; }
  // Clamps p to 0..100; the other columns of the list then give way, later
  // ones first, so the widths never add up to more than 100.
  void UstawSzerokosc(int p);
  // Adds and gives a column without a name the caption of its first value.
  int Dodaj(const AnsiString& nazwa, const AnsiString& tytul, uint8_t typ, uint8_t wyrownanie, void* pole) override;
  // Copies the named value of zrodlo into the column; -1 when it has none.
  int DodajZListy(const AnsiString& nazwa, const TTRVListaDanychKolumnyTabeli* zrodlo);

  // The value of the summary row under the column (null: none).
  TTRVDaneKolumnyTabeli* GetSuma() const { return suma_.get(); }
  void UstawSume(const AnsiString& nazwa, const AnsiString& tytul, uint8_t typ, uint8_t wyrownanie, void* pole);
  // Copies the named value of zrodlo as the sum (nothing when absent).
  void UstawSumeZListy(const AnsiString& nazwa, const TTRVListaDanychKolumnyTabeli* zrodlo);
  void UsunSume();

private:
  friend class TTRVListaKolumnTabeli;
  TTRVListaKolumnTabeli* lista_;
  AnsiString nazwa_;
  int szerokosc_ = 0;
  std::unique_ptr<TTRVDaneKolumnyTabeli> suma_;
};

class TTRVListaKolumnTabeli {
public:
  TTRVListaKolumnTabeli() = default;
  ~TTRVListaKolumnTabeli();
  TTRVListaKolumnTabeli(const TTRVListaKolumnTabeli&) = delete;
  TTRVListaKolumnTabeli& operator=(const TTRVListaKolumnTabeli&) = delete;

  int GetIlosc() const { return static_cast<int>(kolumny_.size()); }
  // Null outside the range.
  TTRVKolumnaTabeli* GetKolumne(int indeks) const;
  int DodajKolumne(const AnsiString& nazwa);
  void Usun(int indeks);
  void Wyczysc();
  // Drops the values (and sums) that dane does not offer and the columns left
  // empty; true when a column remains.
  bool UzgodnijZDanymi(const TTRVListaDanychKolumnyTabeli* dane);
  // Becomes a copy of inna (columns without values are left out).
  void Kopiuj(const TTRVListaKolumnTabeli* inna);

private:
  std::vector<std::unique_ptr<TTRVKolumnaTabeli>> kolumny_;
};
