#pragma once
// The settlement lists of one document: the documents it settles (with the
// amount of each link, in the links' order) and the documents that settle
// it (with their amount and the sum of their other settlements). The
// document creates them on first use, binds itself and refreshes them.
#include "framework/Dtrvlist.h"

class TDmTRVDokument;

// What both lists share: rows of documents keyed by DokId (SklepDokId over a
// shop copy's replicas), opened empty for no document or a new one.
class TDmTRVListaDokumentowRozliczen : public TDmTRVListaElementow {
public:
  TDmTRVListaDokumentowRozliczen(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // A replica's row loads its shop copy.
  void WczytajElement(TDmTRVElement* element) override;
  // Over replicas k1 is the row's shop.
  bool GetKlucz(int& k1, int& k2) override;
  bool CzyPoleSortowania(AnsiString pole) override;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Dokument"; }
  void GetNazwePolaId(AnsiString& nazwa) override;
  // The row's number, trimmed.
  void GetOpis(AnsiString& opis) override;
  // The saved document's values into the current row.
  void KopiujZElementu(TDmTRVElement* element) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  void UsunElement(int id) override { (void)id; }
  void PrzywrocElement(int id) override { (void)id; }

  // The bound document is a shop copy.
  bool CzyRepliki();

  // Not owned.
  TDmTRVDokument* Dokument = nullptr;

protected:
  // The statement of a saved document (head office) or a shop copy.
  virtual AnsiString SQLCentrali(const AnsiString& dokId) = 0;
  virtual AnsiString SQLRepliki(const AnsiString& sklepId, const AnsiString& sklepDokId) = 0;
  void PrzygotujSQL() override;
};

class TDmTRVListaDokumentowRozliczanych : public TDmTRVListaDokumentowRozliczen {
public:
  TDmTRVListaDokumentowRozliczanych(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // The current row's settlement amount (2 decimals) and its change (4
  // decimals, in memory until the document is saved).
  Extended GetRozliczenie();
  void SetRozliczenie(Extended kwota);

  // Writes the rows as the settlement links (Rozlicza) of document dokId and
  // keeps the settled documents' Zaplacono in step: an unchanged list of a
  // stored document writes nothing; otherwise the stored links are taken
  // off (while poprzedniAktywny), replaced and put on (while aktywny).
  // Runs in the document's save transaction.
  void ZapiszRozliczenia(int dokId, bool aktywny, bool poprzedniAktywny, bool zmieniony, bool nowy);

protected:
  AnsiString SQLCentrali(const AnsiString& dokId) override;
  AnsiString SQLRepliki(const AnsiString& sklepId, const AnsiString& sklepDokId) override;

private:
  // The stored links of dokId are the rows, in order, with equal amounts.
  bool CzyJakZapisane(int dokId);
};

class TDmTRVListaDokumentowRozliczajacych : public TDmTRVListaDokumentowRozliczen {
public:
  TDmTRVListaDokumentowRozliczajacych(TComponent* owner, TDmTRVWDWykazy* wykazy);

protected:
  AnsiString SQLCentrali(const AnsiString& dokId) override;
  AnsiString SQLRepliki(const AnsiString& sklepId, const AnsiString& sklepDokId) override;
};

// Adds (dodaj) or takes off the amounts of the stored links of document
// dokId to or from the Zaplacono of the documents it settles, when aktywny;
// each settled document is marked changed either way.
void ZmienZaplacono(TDmTRVWDWykazy* wykazy, int dokId, bool dodaj, bool aktywny);
