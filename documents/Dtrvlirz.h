#pragma once
// The settlement lists of one document: the documents it settles (with the
// amount of each link, in the links' order) and the documents that settle
// it (with their amount and the sum of their other settlements). The
// document creates them on first use, binds itself and refreshes them.
#include "documents/Dtrvlidk.h"

class TDmTRVDokument;

// The state of the settling document that a write of its links depends on,
// each flag named by the caller:
//   rozliczane->ZapiszRozliczenia(dokId, {.Aktywny = a, .PoprzedniAktywny = p, .Zmieniony = z, .Nowy = false});
struct TTRVFlagiRozliczen {
  // Active now, and as it was loaded.
  bool Aktywny = false;
  bool PoprzedniAktywny = false;
  // Its date, number, warehouse, type or active flag differ from what was
  // loaded.
  bool Zmieniony = false;
  // Inserted by this save.
  bool Nowy = false;
};

// What both lists share: the documents of one bound document's links, over
// shop replicas when the document is a shop copy, opened empty for no
// document or a new one; every link, active and deleted alike, with no
// filter and no restriction of the user's.
class TDmTRVListaDokumentowRozliczen : public TDmTRVListaDokumentowBase {
public:
  TDmTRVListaDokumentowRozliczen(TComponent* owner, TDmTRVWDWykazy* wykazy);

  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  // Every link, whatever the user's warehouses, the type range or flagged
  // variants: the settled list is written back as it was loaded, and the
  // settling list's amounts add up to what the links hold.
  bool CzyWszystkieDokumenty() override { return true; }
  bool CzyWszystkieTypy() override { return true; }
  void GetTypyDok(TTRVTypyDok& typy) override { typy.reset(); }
  // The bound document is a shop copy.
  bool CzyRepliki() override;
  bool CzyWszystkieSklepy() override { return true; }

  // Not owned.
  TDmTRVDokument* Dokument = nullptr;

protected:
  // What a list adds to the document list's statement: select items, tables
  // (each followed by a comma), condition lines (each starting "and ") and
  // the whole order, or "" for the list's own.
  struct TDodatkiSQL {
    AnsiString Pola, Tabele, Warunki, Sortowanie;
  };
  // For a saved head-office document or a shop copy.
  virtual TDodatkiSQL DodatkiCentrali(const AnsiString& dokId) = 0;
  virtual TDodatkiSQL DodatkiRepliki(const AnsiString& sklepId, const AnsiString& sklepDokId) = 0;
  // Open empty without a document or for a new one; otherwise the document
  // list's statement with the links joined in.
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
  // keeps the settled documents' Zaplacono in step. A new document with no
  // rows writes nothing, one whose amounts are all 0 only its links. An
  // unchanged list of a stored document costs one select; otherwise the
  // stored links are taken off (while it was active), replaced and put on
  // (while it is active). Runs in the document's save transaction and
  // catches nothing.
  void ZapiszRozliczenia(int dokId, const TTRVFlagiRozliczen& flagi);

  // "Do zapłaty" and "Zapłacono", hidden at first.
  bool GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne) override;
  // The base's, with Netto, Brutto, NettoDet and BruttoDet.
  void GetNazwyKwot(bool domyslne, AnsiString& przychBrutto, AnsiString& rozchBrutto, AnsiString& netto,
                    AnsiString& brutto, AnsiString& nettoDet, AnsiString& bruttoDet, bool& roznica) override;
  // The base's, with NettoMag and BruttoMag.
  void GetNazwyKwotMag(bool domyslne, AnsiString& nettoMag, AnsiString& bruttoMag) override;

protected:
  // In the links' order, whatever the list's sort.
  TDodatkiSQL DodatkiCentrali(const AnsiString& dokId) override;
  TDodatkiSQL DodatkiRepliki(const AnsiString& sklepId, const AnsiString& sklepDokId) override;

private:
  // The stored links of dokId are the rows, in order, with equal amounts.
  bool CzyJakZapisane(int dokId);
};

class TDmTRVListaDokumentowRozliczajacych : public TDmTRVListaDokumentowRozliczen {
public:
  TDmTRVListaDokumentowRozliczajacych(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // No amount to pay; "Zapłacono", visible at first.
  bool GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne) override;

protected:
  // Rozliczenie towards the bound document and InneRozliczenia, the sum of
  // the listed document's other links; the list's own order.
  TDodatkiSQL DodatkiCentrali(const AnsiString& dokId) override;
  TDodatkiSQL DodatkiRepliki(const AnsiString& sklepId, const AnsiString& sklepDokId) override;
};

// Adds (dodaj) or takes off the amounts of the stored links of document
// dokId to or from the Zaplacono of the documents it settles, when aktywny;
// each settled document is marked changed either way.
void ZmienZaplacono(TDmTRVWDWykazy* wykazy, int dokId, bool dodaj, bool aktywny);
