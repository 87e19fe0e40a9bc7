#pragma once
// The head office's read-only views of the shops' replicas: one shop
// document, one shop contractor, the list of all active shop documents and
// an empty per-VAT-rate module. They never write.
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <bitset>
#include <cstdint>

class TDmTRVWDWykazy;
class TKMQuery;
class TMField;
class TVelSetOfIntegers;

// The base of the head-office modules; no data of its own.
class TDmCDokBs : public TDataModule {
public:
  explicit TDmCDokBs(TComponent* owner) : TDataModule(owner) {}
};

// One shop document: the SklepDok row with its predecessor's shop id and
// the head-office contractor of its shop contractor.
class TDmCentrDokument : public TDmCDokBs {
public:
  TDmCentrDokument(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmCentrDokument() override;

  // Nothing is loaded afterwards.
  void Zamknij();
  // ETRVWDError 2001 for a missing pair; on any failure nothing is loaded.
  void Wczytaj(int sklepDokId, int sklepId);
  bool CzyPusty();

  // -1 when nothing is loaded.
  int GetDokId();
  int GetSklepDokId();
  int GetSklepId();
  // Without the time of day; NULL reads as today.
  TDateTime GetData();
  TDateTime GetDataDod();
  AnsiString GetNrDok();
  // 1..999.
  std::int16_t GetTypDok();
  // Never negative.
  int GetFormaPlat();
  // 0..9999.
  int GetTerminPlat();
  Extended GetDoZaplaty();
  Extended GetZaplacono();
  // -1 for an unmapped shop contractor.
  int GetKontrId();
  int GetSklepKontrId();

  TDmTRVWDWykazy* Wykazy;
  TKMQuery* Query;

private:
  TMField* Pole(const char* nazwa);
  int IdZPola(const char* nazwa);
};

// One shop contractor, the SklepKontr row.
class TDmCKontrahent : public TDmCDokBs {
public:
  TDmCKontrahent(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmCKontrahent() override;

  // A missing row leaves the query empty.
  void Wczytaj(int sklepKontrId, int sklepId);
  AnsiString GetNazwa();
  AnsiString GetUlica();
  AnsiString GetKod();
  AnsiString GetMiasto();
  AnsiString GetKonto();
  AnsiString GetNIP();
  // Street, postcode and city in one line.
  AnsiString GetAdres();
  // 0 temporary, 1 permanent, 2 contract.
  int GetStaly();
  void QueryKontrFieldsStalyGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  TDmTRVWDWykazy* Wykazy;
  TKMQuery* QueryKontr;

private:
  AnsiString Tekst(const char* nazwa);
};

// The active shop documents, by date range, types and shops.
class TDmCentrListaDokumentowWszystkich : public TDmCDokBs {
public:
  using TTypyDok = std::bitset<1000>;
  TDmCentrListaDokumentowWszystkich(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmCentrListaDokumentowWszystkich() override;

  virtual void GetTypyDokumentow(TTypyDok& typy) { typy.reset(); }
  virtual bool CzyWszystkieTypy() { return true; }
  // The condition line of DataOd (od) or DataDo.
  virtual AnsiString WarunekDaty(bool od);
  virtual void PrzygotujSQL();

  // 0: no bound.
  TDateTime DataOd = 0;
  TDateTime DataDo = 0;
  // Not owned; null or empty: every shop.
  TVelSetOfIntegers* Sklepy = nullptr;
  TDmTRVWDWykazy* Wykazy;
  TKMQuery* Query;
};

// Per-VAT-rate sums; no statement of its own.
class TDmCentrRozbicieDok : public TDmCDokBs {
public:
  explicit TDmCentrRozbicieDok(TComponent* owner);
  ~TDmCentrRozbicieDok() override;

  TKMQuery* QSumy;
};
