#pragma once
// TOdczytDokumentow: head-office documents read many at once, one statement
// for up to Porcja ids, their rows kept by DokId; Wczytaj(dokument, id)
// loads one of them into a TDmTRVDokument from memory, with the columns and
// values of the document's own read. A document the statement did not give
// exactly once is read by its own statement.
#include "qx7data/Kmquery.h"

#include <memory>
#include <unordered_map>
#include <vector>

class TDmTRVDokument;
class TDmTRVWDWykazy;

class TOdczytDokumentow : public TMRowProvider {
public:
  explicit TOdczytDokumentow(TDmTRVWDWykazy* wykazy);
  ~TOdczytDokumentow() override;
  // At most this many documents a read.
  static constexpr int Porcja = 64;
  // The documents of ids (at most Porcja) in place of those held so far.
  void Wczytaj(const std::vector<int>& ids);
  bool Ma(int id) const;
  // dokument->Wczytaj(id), from memory when the read holds the document.
  void Wczytaj(TDmTRVDokument* dokument, int id);
  void FillRows(TKMQuery* query, void* warunki) override;
  // The statement's columns are the same at every fill.
  bool ZachowujePola() const override { return true; }

private:
  TDmTRVWDWykazy* wykazy_;
  std::unique_ptr<TKMQuery> q_;
  // DokId -> row; -1 for an id given more than once.
  std::unordered_map<int, int> wiersze_;
  int biezacy_ = -1;
  // The fields of the query filled last that the columns go to, while its
  // fields stay the same.
  TKMQuery* cel_ = nullptr;
  unsigned long wersjaCelu_ = 0;
  std::vector<int> cele_;
};
