#pragma once
// Amounts in foreign currencies of a document and of a till receipt.
#include "framework/Dtrvwdbs.h"

class TDmTRVWDWykazy;
class TKMQuery;
class TMField;

// TDmTRVKwotyWalut: the rows both kinds share, read by position: the
// currency, its amount, the rate and the amount in the home currency.
class TDmTRVKwotyWalut : public TDmTRVWDBase {
public:
  ~TDmTRVKwotyWalut() override;

  int GetIlosc();
  // Row i lies in 0..GetIlosc()-1.
  int GetWalId(int i);
  Extended GetWalKwota(int i);
  Extended GetKurs(int i);

  void OtworzPusta();

  TDmTRVWDWykazy* Wykazy;
  TKMQuery* QWaluty;

protected:
  // Empty; kolumnaKwoty names the amount in the home currency.
  TDmTRVKwotyWalut(TComponent* owner, TDmTRVWDWykazy* wykazy, const char* kolumnaKwoty);
  Extended GetKwota(int i);
  void Otworz(const AnsiString& sql);
  // Inserts the rows into tabela for the owner id in column kolumnaId.
  void WstawWiersze(const char* tabela, const char* kolumnaId, int id);

private:
  const char* kolumnaKwoty_;
  TMField* walId_;
  TMField* walKwota_;
  TMField* kurs_;
  TMField* kwota_;
};

// TDmTRVDokWaluty: a document's amounts in foreign currencies (table
// DokWaluta, or SklepDokWaluta for a shop's replica), read by position and
// written back as loaded.
class TDmTRVDokWaluty : public TDmTRVKwotyWalut {
public:
  // Empty.
  TDmTRVDokWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy);

  Extended GetDokKwota(int i) { return GetKwota(i); }

  void Wczytaj(int dokId);
  // The replica's rows with the head office's currency ids.
  void WczytajZeSklepu(int sklepId, int sklepDokId);
  // Replaces the document's DokWaluta rows by these (nowy: nothing to
  // delete). The caller provides the transaction.
  void Zapisz(int dokId, bool nowy);
};

// TDmTRVParWaluty: a till receipt's amounts in foreign currencies (table
// ParWaluta, or SklepParWaluta for a shop's replica, its rows as stored),
// read by position and written back as loaded.
class TDmTRVParWaluty : public TDmTRVKwotyWalut {
public:
  // Empty.
  TDmTRVParWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy);

  Extended GetParKwota(int i) { return GetKwota(i); }

  void Wczytaj(int parId);
  void WczytajZeSklepu(int sklepId, int sklepParId);
  // Replaces the receipt's ParWaluta rows by these. The caller provides the transaction.
  void Zapisz(int parId);
};
