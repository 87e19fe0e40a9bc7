#pragma once
// DbfCtrl: a small writer of dBase III tables (no memo file), the format of
// the Goniec import table "Przelewy.dbf". It creates a table from a field
// list, reopens it to learn the field layout, fills one record buffer field
// by field by name and appends (or overwrites) the buffer as a record.
// Numbers in the file are little-endian. Values are stored as the caller
// gives them: the caller converts texts to the file's code page and formats
// numbers ("N": digits with a decimal point) and dates ("D": YYYYMMDD).
#include "vcl/core/SysUtils.h"

#include <cstdint>
#include <vector>

class TMFile;

class DbfCtrl {
public:
  // One field of a new table. Width: for "D", "I" and "L" the type's own
  // (8, 4, 1); decimals only for "N".
  struct TPole {
    AnsiString Nazwa;
    char Typ = 'C';
    int Szerokosc = 0;
    int Dziesietne = 0;
  };

  static constexpr int MaksPol = 100;
  static constexpr int DlugoscBufora = 2000;
  // A field name holds at most 10 characters; the 11th byte ends it.
  static constexpr int DlugoscNazwy = 10;

  DbfCtrl();
  ~DbfCtrl();
  DbfCtrl(const DbfCtrl&) = delete;
  DbfCtrl& operator=(const DbfCtrl&) = delete;

  // Creates the table (an existing file loses its content) with today's
  // date, the header and the descriptors, and closes it. More than 100
  // fields raise and write nothing; file errors raise.
  void Utworz(const AnsiString& sciezka, const std::vector<TPole>& pola);
  // Opens an existing table for reading and writing and loads its layout.
  // False for a missing file, a table of more than 100 fields, or a record
  // longer than 2000 bytes ("Za długi rekord").
  bool Otworz(const AnsiString& sciezka);
  void Zamknij();
  // Fills the whole record buffer with blanks.
  void WyczyscRekord();
  // Puts a value into the field of that name (case ignored): "N" right-
  // aligned, any other type from the start; a longer value keeps its first
  // characters. An unknown name changes nothing.
  void UstawPole(const AnsiString& nazwa, const AnsiString& wartosc);
  // Writes the record buffer: appended (numer unused) or over record numer
  // (from 0).
  void ZapiszRekord(int numer, bool nadpisz);

  // The open table's file (null when closed).
  TMFile* Plik() const { return plik_; }
  // A table cut after one of its records (or just after that record's end
  // mark) made whole again: the records that stand whole, then the end mark,
  // and the header's record count. A file shorter than its header raises.
  static void DomknijObcieta(const AnsiString& sciezka);

  // The layout loaded by Otworz.
  int GetIloscPol() const { return iloscPol_; }
  int GetDlugoscRekordu() const;
  int GetDlugoscNaglowka() const;

private:
  AnsiString sciezka_;
  TMFile* plik_ = nullptr;
  std::uint8_t naglowek_[32] = {};
  std::uint8_t deskryptor_[32] = {};
  char nazwy_[MaksPol][DlugoscNazwy + 1] = {};
  char typy_[MaksPol] = {};
  std::uint8_t szerokosci_[MaksPol] = {};
  char rekord_[DlugoscBufora] = {};
  int iloscPol_ = 0;
  std::uint8_t wersja_ = 3;
};
