#pragma once
// Record buffers: an ordered list of small plain records that the buffer owns,
// with appending (optionally merging equal records), copying records in and
// out by index, copying a whole buffer and sorting by a numeric key whose
// meaning each buffer defines. A concrete buffer says how to create, copy,
// compare and merge its records.
#include "vcl/core/Classes.h"

#include <memory>

// The base of every record held in a buffer.
class DataRecBase {
public:
  virtual ~DataRecBase();
};

class DataBufBase {
public:
  DataBufBase();
  virtual ~DataBufBase();
  DataBufBase(const DataBufBase&) = delete;
  DataBufBase& operator=(const DataBufBase&) = delete;

  // The held records (DataRecBase*), owned by the buffer.
  std::unique_ptr<TList> Rekordy;
  // The number of records appended (the list's count).
  int LiczbaRekordow = 0;
  // Appending a record equal to a held one (key 0) merges it into that one.
  bool Unikalne = false;

  // Frees every record.
  void Wyczysc();
  // Appends a copy of r (the caller keeps r), or merges it with Unikalne.
  void Dodaj(const DataRecBase* r);
  // Copies the record at the index into r; false outside the records.
  bool Pobierz(int indeks, DataRecBase* r);
  // The record held at the index, to read or change in place; false outside the records.
  bool GetRekord(int indeks, DataRecBase*& r);
  int GetIlosc() const;
  // Orders the records by Porownaj with the key (not stable).
  void Sortuj(int klucz);

  // Rebuilds this buffer as a copy of the other (records of this buffer's kind).
  virtual void Kopiuj(const DataBufBase& inny);
  // Negative when a comes before b, 0 when they are equal, positive after.
  virtual int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) = 0;
  // Copies every value of src into dst.
  virtual void KopiujRekord(DataRecBase* dst, const DataRecBase* src) = 0;
  // Merges a new record equal to an existing one; nothing by default.
  virtual void Polacz(DataRecBase* istniejacy, const DataRecBase* nowy);
  // A new empty record of the buffer's kind.
  virtual DataRecBase* NowyRekord() = 0;

private:
  DataRecBase* Rekord(int indeks) const { return static_cast<DataRecBase*>(Rekordy->Get(indeks)); }
  void SortujZakres(int klucz, int lo, int hi);
};
