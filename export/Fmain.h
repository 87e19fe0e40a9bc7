#pragma once
// TFrmMain: the main window of the Brask program, on the export base form.
// It adds the edition's configuration name, caption, defaults and file
// filter, the archive folder, the three options for shop replicas, the
// first-show sequence (connection, context, settings) and the export
// operations of the MultiCash file.
#include "export/Cpelt1.h"
#include "export/FmainArchiwum.h"
#include "export/FmainLaczenie.h"
#include "export/FmainRozlicz.h"

#include <functional>
#include <vector>

class TDmTRVKontrahent;

class TFrmMain : public TFCPeltBase, public TKontrolkiArchiwum {
public:
  explicit TFrmMain(TComponent* AOwner);
  ~TFrmMain() override;

  // ---- controls
  TPanel* PanKontoSklepu = nullptr;
  TCheckBox* CBKontoSklepu = nullptr;
  TPanel* PanAdresZeSklepu = nullptr;
  TCheckBox* CBAdresSklepu = nullptr;
  TPanel* PanKontoUznawane = nullptr;
  TCheckBox* CBKontoUznawane = nullptr;
  TMExceptionDialog* ExDlg = nullptr;

  // The payee of the transfer being written, set by the export operations.
  AnsiString KontoOdbiorcy;
  AnsiString NrBankuOdbiorcy;

  void ZapiszUstawienia(TMConfig* zbior) override;
  void WczytajUstawienia(TMConfig* zbior) override;
  void KatalogArchiwum(AnsiString& katalog) override;
  void NazwaPlikuArchiwum(AnsiString& nazwa) override;
  void UstawDomyslne() override;
  void EksportujPojedynczo(TFmTRVProgress* okno) override;
  void EksportujLaczac(TFmTRVProgress* okno) override;
  void EksportujRepliki(TFmTRVProgress* okno) override;
  void EksportujReplikiLaczac(TFmTRVProgress* okno) override;
  void ZbierzParametryWydruku() override;
  bool KontoZeSklepu() override;
  bool AdresZeSklepu() override;
  bool KontoUznawaneZReplik() override;

  // The first show: connection, context, settings and the firm as payer.
  void FormShow(TObject* Sender);

  // ---- transfers and settlements of the export operations
  // Writes one transfer of kwota grosze to the payee (loaded, its account
  // split into KontoOdbiorcy and NrBankuOdbiorcy); the record gives the
  // payment date and the shop. The title is laid out in place.
  void ZapiszPrzelew(TRekordPomocniczy* rekord, AnsiString& tytul, TDmTRVKontrahent* kontrahent, Extended kwota);
  // The invoices of Faktury from the index on as combined transfers; each
  // goes into the settled set (WybraneDokumenty or WybraneRepliki).
  void ZapiszPrzelewyLaczone(int pierwsza, TDmTRVKontrahent* kontrahent);
  using TFCPeltBase::RozliczDokument;
  // Settles one document (sklepId -1: head-office DokId, else the replica's
  // SklepDokId) with a payment document for kwota in the currency unit.
  bool RozliczDokument(int sklepId, int dokId, TDateTime data, Extended kwota);
  // Settles the contractor's documents of the set of the run's source with
  // one payment document; sklepId and sklepKontrId name the shop copy of the
  // contractor whose texts it takes (-1, -1: the head-office contractor);
  // dataPrzelewu is the date of the last transfer written for them (0: none).
  bool RozliczDokumentyKontrahenta(int kontrId, TVelSetOfIntegers* dokumenty, TVelSetOfCoords* repliki, int sklepId,
                                   int sklepKontrId, TDateTime dataPrzelewu = 0);
  // The head-office contractor of a shop contractor; -1 when there is none.
  void PobierzKontrIdCentrali(int sklepId, int sklepKontrId, int& kontrId);
  // Splits one contractor's replica documents into groups of equal payer and
  // payee data (lists marked ZGrupowania).
  void PogrupujReplikiKontrahenta(TListaDokumentow* faktury, TListaDokumentow* korekty,
                                  std::vector<TListaDokumentow*>& grupyKorekt,
                                  std::vector<TListaDokumentow*>& grupyFaktur);
  // The group data of the keys from the shop contractors of contractor kontrId.
  void WypelnijKluczeGrup(TKluczeGrup& klucze, int kontrId);
  // Frees the lists made for groups and empties both vectors.
  void ZwolnijGrupy(std::vector<TListaDokumentow*>& grupyKorekt, std::vector<TListaDokumentow*>& grupyFaktur);

  // The run's options as the settlement and the grouping read them.
  TOpcjeRozliczenia OpcjeRozliczenia();
  TOpcjeGrupowania OpcjeGrupowania();

private:
  // A Yes/No question or a warning with the caption "Uwaga", asked on the
  // GUI thread whichever thread asks.
  bool Pytaj(const AnsiString& tekst, unsigned ikona);
  void Ostrzez(const AnsiString& tekst);
  // The firm's account test; false when the user chose to stop.
  bool SprawdzKontoPlatnika();
  // Splits the payee's account into NrBankuOdbiorcy and KontoOdbiorcy and
  // tests it; false skips the contractor.
  bool SprawdzKontoOdbiorcy(TDmTRVKontrahent* kontrahent);
  // One transfer per document (repliki: the shop replicas).
  void EksportujPojedynczoZ(TFmTRVProgress* okno, bool repliki);
  // Combined transfers with compensation (repliki: the shop replicas).
  void EksportujLaczacZ(TFmTRVProgress* okno, bool repliki);
  // Writing and the settled set of the combined transfers.
  TZdarzeniaLaczenia ZdarzeniaLaczenia(TDmTRVKontrahent* kontrahent);
  // What the settlements of the running export read once (made anew by
  // every run).
  std::shared_ptr<TPamiecRozliczenia> PamiecRozliczenia;
  // Titles of the documents in the settled set, for Rozliczone.
  std::vector<AnsiString> DoRozliczenia;
  // The date of the last transfer written since the last settlement.
  TDateTime DataOstatniegoPrzelewu = 0;
};

extern TFrmMain* FrmMain;
