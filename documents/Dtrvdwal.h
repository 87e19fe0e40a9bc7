#pragma once
// Amounts in foreign currencies of a document and of a till receipt.
#include "framework/Dtrvwdbs.h"
#include "framework/Utrvpodz.h"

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
  // Once the owner's save committed: the rows written become those read;
  // after a rollback the rows read stay.
  void PrzyjmijZapisane() { odczytane_.PrzyjmijZapisane(); }
  const TTRVPodzbior& GetOdczytane() const { return odczytane_; }
  void SetOdczytane(const TTRVPodzbior& odczytane) { odczytane_ = odczytane; }

  TDmTRVWDWykazy* Wykazy;
  TKMQuery* QWaluty;

protected:
  // Empty; the rows of tabela by the owner's column kolumnaId, kolumnaKwoty
  // naming the amount in the home currency.
  TDmTRVKwotyWalut(TComponent* owner, TDmTRVWDWykazy* wykazy, const char* tabela, const char* kolumnaId,
                   const char* kolumnaKwoty);
  Extended GetKwota(int i);
  // The rows of sql; the stored rows of owner wlasciciel, which its save
  // compares with, or (-1) rows of elsewhere.
  void Otworz(const AnsiString& sql, int wlasciciel);
  // Writes the rows the user changed against those read for owner id (nowy:
  // all of them).
  void ZapiszWiersze(int id, bool nowy);

private:
  TTRVWierszePodzbioru Wiersze();
  const char* kolumnaKwoty_;
  TTRVPodzbior odczytane_;
  TMField* walId_;
  TMField* walKwota_;
  TMField* kurs_;
  TMField* kwota_;
};

// TDmTRVDokWaluty: a document's amounts in foreign currencies (table
// DokWaluta, or SklepDokWaluta for a shop's replica), read by position.
class TDmTRVDokWaluty : public TDmTRVKwotyWalut {
public:
  // Empty.
  TDmTRVDokWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy);

  Extended GetDokKwota(int i) { return GetKwota(i); }

  void Wczytaj(int dokId);
  // The replica's rows with the head office's currency ids.
  void WczytajZeSklepu(int sklepId, int sklepDokId);
  // Writes the DokWaluta rows changed against those read (nowy: all of
  // them). The caller provides the transaction.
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
  // Writes the ParWaluta rows changed against those read. The caller
  // provides the transaction.
  void Zapisz(int parId);
};
