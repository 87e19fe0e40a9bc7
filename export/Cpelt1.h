#pragma once
// TFCPeltBase: the export base form of the payment export. It holds the
// option panel, the command bar, the settings kept under the edition's
// configuration name, the export file with its archive copy and the export
// run from the button "Eksport" to the closing message. The steps of a run
// are virtual operations, so an edition and the later steps plug in.
#include "controls/Cfgparam.h"
#include "export/Cpelt1Formy.h"
#include "export/Cpelt1Lista.h"
#include "export/Cpelt1Opcje.h"
#include "export/Cpelt1Platnik.h"
#include "export/Przebieg.h"
#include "export/Orxkwoty.h"
#include "export/PeltWspolne.h"
#include "framework/Kskladn.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <vector>

class TDmCentrDokument;
class TDmTRVListaElementow;
class TFmTRVProgress;
class TKMQuery;
class TMStatusButton;
class TMStatusButtonBar;

// The program's exception dialog: while used, every exception shown goes to
// a message box with its title, message and description.
class TMExceptionDialog : public TComponent {
public:
  explicit TMExceptionDialog(TComponent* AOwner) : TComponent(AOwner) {}
  ~TMExceptionDialog() override;
  bool GetUsed() const { return used_; }
  void SetUsed(bool v);

private:
  bool used_ = false;
};

// The exception dialog of a program's main window f (ExDlg, in use) and its
// start-up at the first show (f's FormShow).
template <class F>
void UstawStartOkna(F* f) {
  f->ExDlg = new TMExceptionDialog(f);
  f->ExDlg->SetName("ExDlg");
  f->ExDlg->SetUsed(true);
  f->OnShow = [f](TObject* s) { f->FormShow(s); };
}

class TFCPeltBase : public TForm, public TKontrolkiEksportu, public TDaneEksportu, public TKontrolkiFormPlatnosci {
public:
  TFCPeltBase(TComponent* AOwner, const AnsiString& nazwaKonfiguracji);
  ~TFCPeltBase() override;

  // ---- controls beside the shared ones
  TGroupBox* GBFormyPlatnosci = nullptr;
  TGroupBox* CBPoleTresc = nullptr;

  // ---- fields of the form and of the current run
  // Shared query bound to the connection (the edition's first show makes it); owned.
  TKMQuery* Zapytanie = nullptr;
  // Source of the current run: false own central documents, true shop replicas.
  bool Repliki = false;
  AnsiString LiniaOdbiorcy1, LiniaOdbiorcy2, LiniaOdbiorcy3, LiniaOdbiorcy4;
  TVelSetOfCoords WybraneRepliki{200};
  // SklepId -> new TVelPointerIndex (SklepDokId -> new double); owns both.
  TVelPointerIndex* KwotyReplik = nullptr;
  // Payers by SklepId, -1 the own firm.
  TDanePlatnikow DanePlatnikow;

  // ---- virtual operations
  // Appends the option keys to the set.
  virtual void ZapiszUstawienia(TMConfig* zbior);
  // Puts the set's values into the controls; an error ends the reading quietly.
  virtual void WczytajUstawienia(TMConfig* zbior);
  // The archive folder of a run; empty: no archive copy.
  virtual void KatalogArchiwum(AnsiString& katalog);
  // The archive copy's name made from the export file's name.
  virtual void NazwaPlikuArchiwum(AnsiString& nazwa);
  // Asks for the export file and opens it, under its temporary name, with
  // its archive copy; false when nothing is to be written.
  virtual bool OtworzPlikEksportu(const AnsiString& katalogArchiwum);
  // The edition's defaults in the controls.
  virtual void UstawDomyslne() = 0;
  // Declared for the editions; the export run never calls it.
  virtual void RozliczDokument() {}
  // The export operations, run on the progress service's worker thread.
  virtual void EksportujPojedynczo(TFmTRVProgress* okno) = 0;
  virtual void EksportujLaczac(TFmTRVProgress* okno) = 0;
  virtual void EksportujRepliki(TFmTRVProgress* okno) = 0;
  virtual void EksportujReplikiLaczac(TFmTRVProgress* okno) = 0;
  // Appends the run parameters for printouts.
  virtual void ZbierzParametryWydruku();
  // Registers one payer in DanePlatnikow; false when the user chose to stop
  // or the account could not be split.
  virtual bool DodajDanePlatnika(int sklepId, const AnsiString& nazwa1, const AnsiString& nazwa2,
                                 const AnsiString& ulica, const AnsiString& kod, const AnsiString& miasto,
                                 const AnsiString& konto, bool komunikaty);
  // Splits an account into the bank sort code and the account.
  virtual void RozbijKonto(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek);
  // The transfer title from the free part of a central document's number.
  virtual AnsiString SekcjaBNumeru(TTRVDokumentNumerowany* dokument);
  virtual bool KontoZeSklepu() { return false; }
  virtual bool AdresZeSklepu() { return false; }
  virtual bool KontoUznawaneZReplik() { return false; }

  // ---- the steps of a run that the selection, amounts and gathering supply
  // Asks for the source, the supplier and the documents; fills
  // WybraneDokumenty or WybraneRepliki. True when documents were marked.
  virtual bool WybierzDokumenty();
  // The unpaid list's print by template: the settlements printout of the
  // list's rows (the marked ones, or all when wiersze is null).
  void WydrukRozliczen(TDmTRVListaElementow* lista, TVelSetOfIntegers* wiersze);
  // The amounts to pay of the marked documents into KwotyReplik or
  // KwotyDokumentow (by Repliki); false ends the run silently.
  virtual bool ZmienKwoty();
  // Gathering per contractor into Kontrahenci, ListyFaktur and ListyKorekt
  // (worker thread; okno may be null). A replica whose shop contractor has
  // no head-office contractor is reported and left out.
  virtual void GromadzDokumenty(TFmTRVProgress* okno);
  virtual void GromadzRepliki(TFmTRVProgress* okno);

  // ---- operations
  // Registers the own firm as the payer -1 from the firm's settings.
  void DodajDanePlatnikaFirmy();
  // Registers the own firm and every shop as payers; false when the user
  // chose to stop.
  bool WczytajDaneSklepow();
  // The export run of the button "Eksport".
  void Eksport();
  // The head-office contractor of a replica; -1 when its shop contractor
  // has none.
  void KontrahentRepliki(int sklepId, int sklepDokId, int& kontrId);
  // Saves the options in the database under NazwaKonfiguracji.
  void ZapiszKonfig();
  // Rebuilds the payment-form filter from the database's payment forms.
  void WypelnijFormyPlatnosci();
  // Empties both amount indexes and frees what they hold.
  void WyczyscKwoty();
  // Expands the date and time tokens in a name.
  void RozwinDateCzas(AnsiString& nazwa);
  // Replaces one occurrence of a token by a two-digit number.
  static bool ZastapZnacznik(const AnsiString& znacznik, short liczba, AnsiString& nazwa);

  // ---- handlers
  void MStatusButtonBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* Button, bool& Handled);
  void SBPlikEksportuClick(TObject* Sender);
  void CBPolskieZnakiChange(TObject* Sender);
  void EdKatalogWymianyChange(TObject* Sender);
  void SbFormyPlatnosciClick(TObject* Sender);

protected:
  // A new invoice and correction list of the next contractor, appended to
  // ListyFaktur and ListyKorekt and made Faktury and Korekty.
  TListaDokumentow* NoweListyKontrahenta();
  // Cleans the record's title and appends it to Faktury (above 0) or Korekty.
  void DodajRekord(TRekordPomocniczy* rekord);
  // Invoices by amount descending, corrections ascending.
  void UporzadkujListy();
  // Tells the user that the replica is left out of the run: it has no
  // head-office contractor, or (bezPlatnika) its shop, which the options make
  // the payer, has no payer data in the head office.
  void PominReplike(TDmCentrDokument* dok, int sklepId, int sklepDokId, bool bezPlatnika = false);
  // The controls that hold the options, for the shared option code.
  TKontrolkiOpcji KontrolkiOpcji();
  // Sizes the window to hold the option panel and the command bar.
  void DopasujWysokosc();
  // The folder part of the export folder field, for joining with a name.
  static AnsiString BezKoncowegoSeparatora(const AnsiString& katalog);
};

// The file-name part of a path.
AnsiString NazwaPlikuZeSciezki(const AnsiString& sciezka);
// The folder part of a path, without its trailing separator.
AnsiString KatalogZeSciezki(const AnsiString& sciezka);
