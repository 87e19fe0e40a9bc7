#pragma once
#include <string>
// TDmTRVRozbicieDok: a document's totals per VAT rate, one row per rate
// ordered by rate descending (the exempt rate last). The rows live in
// memory; only Zapisz writes them, as the document's RozbicieDok rows.
#include "framework/Dtrvwdbs.h"
#include "framework/Utrvpodz.h"
#include "framework/Utrvvat.h"

class TDmTRVWDWykazy;
class TKMQuery;
class TMField;

class TDmTRVRozbicieDok : public TDmTRVWDBase {
public:
  // Empty.
  TDmTRVRozbicieDok(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVRozbicieDok() override;

  int GetIlosc();
  // Row i lies in 0..GetIlosc()-1.
  StawkaVat GetStawka(int i);
  // Amounts read with 2 decimals.
  Extended GetNetto(int i);
  Extended GetPodatek(int i);
  Extended GetNettoDet(int i);
  Extended GetPodatekDet(int i);
  // Netto and Podatek are stored with 4 decimals, the retail ones with 2;
  // ETRVWDError 2006 beyond the amount limit.
  void SetNetto(int i, Extended x);
  void SetPodatek(int i, Extended x);
  void SetNettoDet(int i, Extended x);
  void SetPodatekDet(int i, Extended x);

  // No rows.
  void Wyczysc();
  // The stored rows of a head-office document.
  void Wczytaj(int dokId);
  // The rows of a shop's replica.
  void WczytajKopie(int sklepId, int sklepDokId);
  // Writes the document's RozbicieDok rows that differ from those read
  // (nowy: all of them). The caller provides the transaction.
  void Zapisz(int dokId, bool nowy);
  // The rows as read and as written by a save not yet committed, for the
  // document's save to put back when its transaction rolls back.
  const TTRVPodzbior& GetOdczytane() const { return odczytane_; }
  void SetOdczytane(const TTRVPodzbior& odczytane) { odczytane_ = odczytane; }
  // Once the document's save committed: the rows written become those read.
  void PrzyjmijZapisane() { odczytane_.PrzyjmijZapisane(); }

  // The row of the rate, added in its place when missing; -1 for a rate
  // outside -1..10000.
  int ZnajdzLubDodajStawke(StawkaVat stawka);
  // Adds the amounts to the rate's row: the document's ones at 2 decimals
  // (dwaMiejsca) or 6, the retail ones at 2.
  void Dodaj(StawkaVat stawka, bool dwaMiejsca, Extended netto, Extended podatek, Extended nettoDet,
             Extended podatekDet);
  // Sums of all rows, rounded as Dodaj rounds.
  void Sumuj(Extended& netto, Extended& podatek, Extended& nettoDet, Extended& podatekDet, bool dwaMiejsca);

  TDmTRVWDWykazy* Wykazy;
  TKMQuery* QSumy;

private:
  void Otworz(const AnsiString& sql);
  TMField* Na(int i, TMField* pole);
  // The rows by rate as Zapisz writes them.
  TTRVWierszePodzbioru Wiersze();
  TTRVPodzbior odczytane_{"RozbicieDok", "DokId", "Stawka, Netto, Podatek, NettoDet, PodatekDet"};

  TMField* stawka_;
  TMField* netto_;
  TMField* podatek_;
  TMField* nettoDet_;
  TMField* podatekDet_;
};
