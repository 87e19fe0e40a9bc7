#pragma once
// dunmo::TFrmMain: the main window of the Dunmo program, on the
// second-generation export base. It adds the archive folder, the defaults
// and the first show, writes the MultiCash ".pli" transfers with an archive
// copy and the summary list "lista.txt", and settles the exported documents
// with payment documents, one per document or one per contractor for the
// combined export. The Feltra window derives from it.
#include "export/Cpelt1.h"
#include "export/FmainArchiwum.h"
#include "export/FmainLaczenie.h"
#include "export/FmainRozlicz.h"
#include "export/Pelt1.h"

#include <memory>
#include <vector>

class TDmTRVKontrahent;

namespace dunmo {

// The summary list of a run: per contractor with invoices (nazwy[i] is the
// name of the contractor of faktury[i]) "Kontrahent: NAME", one line per
// invoice "DD-MM-YYYY  Zapłata za: NR<TAB>AMOUNT", "Razem<TAB><TAB>SUM" and an
// empty line; lines end with CR LF, control characters of a name or number
// become blanks. Corrections are not listed.
AnsiString TekstListyPrzelewow(const std::vector<AnsiString>& nazwy, const std::vector<TListaDokumentow*>& faktury);

class TFrmMain : public pelt1::TFPeltBase, public TKontrolkiArchiwum {
public:
  explicit TFrmMain(TComponent* AOwner, const AnsiString& nazwaKonfiguracji = "DUNMO");
  ~TFrmMain() override;

  TMExceptionDialog* ExDlg = nullptr;

  // The payee of the transfer being written (RozbijKonto of its account).
  AnsiString KontoOdbiorcy;
  AnsiString NrBankuOdbiorcy;

  void ZapiszUstawienia(TMConfig* zbior) override;
  void WczytajUstawienia(TMConfig* zbior) override;
  void KatalogArchiwum(AnsiString& katalog, bool& rozwinDate) override;
  void NazwaPlikuArchiwum(AnsiString& nazwa) override;
  void UstawDomyslne() override;
  bool RozliczDokument(int dokId, Extended kwota, TDateTime data) override;
  void EksportujPojedynczo(TFmTRVProgress* okno) override;
  void EksportujLaczac(TFmTRVProgress* okno) override;
  void ZapiszListePrzelewow(bool udany) override;
  // The list of an earlier file goes with it: removed once the new file is open.
  bool OtworzPlikEksportu(const AnsiString& katalogArchiwum, bool rozwinDate) override;

  // Writes one transfer of kwota grosze to the loaded payee with the
  // record's payment date, to the export file and its archive copy.
  virtual void ZapiszPrzelew(TRekordPomocniczy* rekord, const AnsiString& tytul, TDmTRVKontrahent* kontrahent,
                             Extended kwota);
  // The contractor's invoices from the index on as combined transfers.
  virtual void ZapiszPrzelewyLaczone(int pierwsza, TDmTRVKontrahent* kontrahent);
  // One payment settling the contractor's documents of the set; dataPrzelewu
  // is the date of the last transfer written for them (0: none).
  bool RozliczDokumentyKontrahenta(int kontrId, TVelSetOfIntegers* dokumenty, TDateTime dataPrzelewu = 0);
  // Where "lista.txt" goes: beside the run's export file (the export
  // folder before a file was chosen).
  AnsiString SciezkaListy();

  void FormShow(TObject* Sender);
  void EdKatalogArchiwumChange(TObject* Sender);

protected:
  // Text 17 of a payment starts with it.
  virtual AnsiString PrefiksRozliczenia() { return "Rozliczono w MultiCash, dokument nr.: "; }
  // Whether the single export asks about the firm's account.
  virtual bool PytajOKontoFirmyPojedynczo() { return true; }
  // The edition's additions to the combined export's events.
  virtual void UzupelnijZdarzenia(TZdarzeniaLaczenia&, TDmTRVKontrahent*) {}
  // The settlement's reading of the options.
  TOpcjeRozliczenia OpcjeRozliczenia();
  // Questions and warnings (caption "Uwaga") on the GUI thread.
  bool Pytaj(const AnsiString& tekst, unsigned ikona);
  void Ostrzez(const AnsiString& tekst);
  // Splits the payee's account and asks about a wrong one; false skips it.
  bool SprawdzKontoOdbiorcy(TDmTRVKontrahent* kontrahent);
  // The combined export's writing and settled set.
  TZdarzeniaLaczenia ZdarzeniaLaczenia(TDmTRVKontrahent* kontrahent);
  // Numbers of the documents in the settled set, for Rozliczone.
  std::vector<AnsiString> DoRozliczenia;
  // The date of the last transfer written since the last settlement.
  TDateTime DataOstatniegoPrzelewu = 0;
  // The documents of the transfers written by the run, in writing order (the
  // gathered lists own them); the first WyslaneRozliczone of them are
  // settled. WPrzelewie: those of the transfer being gathered.
  std::vector<TRekordPomocniczy*> Wyslane, WPrzelewie;
  size_t WyslaneRozliczone = 0;
  // A transfer written with the documents gathered for it.
  void Wyslano();
  // What the settlements of one export operation read once.
  std::shared_ptr<TPamiecRozliczenia> PamiecRozliczenia;
};

extern TFrmMain* FrmMain;

}  // namespace dunmo
