#pragma once
// TDmTRVDokWaluty: a document's amounts in foreign currencies (table
// DokWaluta, or SklepDokWaluta for a shop's replica), read by position and
// written back as loaded.
#include "framework/Dtrvwdbs.h"

class TDmTRVWDWykazy;
class TKMQuery;
class TMField;

class TDmTRVDokWaluty : public TDmTRVWDBase {
public:
  // Empty.
  TDmTRVDokWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVDokWaluty() override;

  int GetIlosc();
  // Row i lies in 0..GetIlosc()-1.
  int GetWalId(int i);
  Extended GetWalKwota(int i);
  Extended GetKurs(int i);
  Extended GetDokKwota(int i);

  void OtworzPusta();
  void Wczytaj(int dokId);
  // The replica's rows with the head office's currency ids.
  void WczytajZeSklepu(int sklepId, int sklepDokId);
  // Replaces the document's DokWaluta rows by these (nowy: nothing to
  // delete). The caller provides the transaction.
  void Zapisz(int dokId, bool nowy);

  TDmTRVWDWykazy* Wykazy;
  TKMQuery* QWaluty;

private:
  void Otworz(const AnsiString& sql);
  TMField* walId_;
  TMField* walKwota_;
  TMField* kurs_;
  TMField* dokKwota_;
};

// TDmTRVParWaluty: a till receipt's amounts in foreign currencies (table
// ParWaluta, or SklepParWaluta for a shop's replica, its rows as stored),
// read by position and written back as loaded.
class TDmTRVParWaluty : public TDmTRVWDBase {
public:
  // Empty.
  TDmTRVParWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVParWaluty() override;

  int GetIlosc();
  // Row i lies in 0..GetIlosc()-1.
  int GetWalId(int i);
  Extended GetWalKwota(int i);
  Extended GetKurs(int i);
  Extended GetParKwota(int i);

  void OtworzPusta();
  void Wczytaj(int parId);
  void WczytajZeSklepu(int sklepId, int sklepParId);
  // Replaces the receipt's ParWaluta rows by these. The caller provides the transaction.
  void Zapisz(int parId);

  TDmTRVWDWykazy* Wykazy;
  TKMQuery* QWaluty;

private:
  void Otworz(const AnsiString& sql);
  TMField* walId_;
  TMField* walKwota_;
  TMField* kurs_;
  TMField* parKwota_;
};

// Makes TDmTRVParWaluty the currency amounts of a till receipt
// (devices/Dtrvpar).
void ZainstalujKwotyWalutParagonu();
