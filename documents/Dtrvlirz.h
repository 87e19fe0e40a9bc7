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

protected:
  AnsiString SQLCentrali(const AnsiString& dokId) override;
  AnsiString SQLRepliki(const AnsiString& sklepId, const AnsiString& sklepDokId) override;
};

class TDmTRVListaDokumentowRozliczajacych : public TDmTRVListaDokumentowRozliczen {
public:
  TDmTRVListaDokumentowRozliczajacych(TComponent* owner, TDmTRVWDWykazy* wykazy);

protected:
  AnsiString SQLCentrali(const AnsiString& dokId) override;
  AnsiString SQLRepliki(const AnsiString& sklepId, const AnsiString& sklepDokId) override;
};
