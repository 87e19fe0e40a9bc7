#pragma once
// The settlement lists of one document: the documents it settles (with the
// amount of each link, in the links' order) and the documents that settle
// it (with their amount and the sum of their other settlements). The
// document creates them on first use, binds itself and refreshes them.
#include "documents/Dtrvlidk.h"

class TDmTRVDokument;

// What both lists share: the documents of one bound document's links, over
// shop replicas when the document is a shop copy, opened empty for no
// document or a new one; every type, every shop, active and deleted alike.
class TDmTRVListaDokumentowRozliczen : public TDmTRVListaDokumentowBase {
public:
  TDmTRVListaDokumentowRozliczen(TComponent* owner, TDmTRVWDWykazy* wykazy);

  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  bool CzyWszystkieTypy() override { return true; }
  void GetTypyDok(TTRVTypyDok& typy) override { typy.reset(); }
  // The bound document is a shop copy.
  bool CzyRepliki() override;
  bool CzyWszystkieSklepy() override { return true; }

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
