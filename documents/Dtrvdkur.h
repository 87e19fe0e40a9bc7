#pragma once
// TDmTRVDokKursy: a document's exchange rates by meaning code (0 the
// document's currency, 1 foreign costs, 2 domestic costs), from table
// DokKurs or SklepDokKurs for a shop's replica, written back as loaded.
#include "framework/Dtrvwdbs.h"
#include "framework/Utrvpodz.h"
#include "vcl/core/DateUtils.h"

class TDmTRVWDWykazy;
class TKMQuery;
class TMField;
class TVelIntegerIndex;

class TDmTRVDokKursy : public TDmTRVWDBase {
public:
  // Empty.
  TDmTRVDokKursy(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVDokKursy() override;

  // The number of distinct meanings.
  int GetIlosc();
  // The meaning of entry i (ascending); 0 outside the entries.
  int GetZnaczenie(int i);
  // The first rate of a meaning: its currency (-1 without a rate), its rate (1
  // without one), its date (0 without one) and its table number (trimmed).
  int PodajWalute(int znaczenie);
  Extended PodajKurs(int znaczenie);
  TDateTime PodajDate(int znaczenie);
  AnsiString PodajNrTabeli(int znaczenie);

  void OtworzPusta();
  void Wczytaj(int dokId);
  // The replica's rates with the head office's currency ids.
  void WczytajZeSklepu(int sklepId, int sklepDokId);
  // Writes the document's DokKurs rows, one per meaning, that differ from
  // those read (nowy: all of them). The caller provides the transaction.
  void Zapisz(int dokId, bool nowy);
  // Once the document's save committed: the rows written become those read;
  // after a rollback the rows read stay.
  void PrzyjmijZapisane() { odczytane_.PrzyjmijZapisane(); }
  const TTRVPodzbior& GetOdczytane() const { return odczytane_; }
  void SetOdczytane(const TTRVPodzbior& odczytane) { odczytane_ = odczytane; }

  TDmTRVWDWykazy* Wykazy;
  TKMQuery* QKursy;
  TVelIntegerIndex* Znaczenia;

private:
  void Otworz(const AnsiString& sql);
  void Indeksuj();
  // The meanings' rows as Zapisz writes them.
  TTRVWierszePodzbioru Wiersze();
  TTRVPodzbior odczytane_{"DokKurs", "DokId", "Znaczenie, WalId, Kurs, Data, NrTabeli"};
  bool Na(int znaczenie);
  TMField* znaczenie_;
  TMField* walId_;
  TMField* kurs_;
  TMField* data_;
  TMField* nrTabeli_;
};
