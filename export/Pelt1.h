#pragma once
// pelt1::TFPeltBase: the export base form of the second generation (Dunmo,
// Feltra): the option panel, the command bar, the options kept under the
// edition's configuration name, the own firm as payer, the payment-form
// filter, the run parameters for printouts, the export file with its archive
// copy, and the run driver from the button "Eksport" to the closing message.
// The edition's main window supplies the defaults, the settlement, the two
// export operations and the summary list.
#include "controls/Cfgparam.h"
#include "export/Cpelt1Formy.h"
#include "export/Cpelt1Lista.h"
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

class TDmTRVDokument;
class TDmTRVListaElementow;
class TFmTRVProgress;
class TMStatusButton;
class TMStatusButtonBar;

namespace pelt1 {

class TFPeltBase : public TForm, public TKontrolkiEksportu, public TDaneEksportu, public TKontrolkiFormPlatnosci {
public:
  TFPeltBase(TComponent* AOwner, const AnsiString& nazwaKonfiguracji);
  ~TFPeltBase() override;

  // ---- controls beside the shared ones
  TGroupBox* GroupBox1 = nullptr;
  TGroupBox* GBPoleTresc = nullptr;

  // ---- fields
  // The own firm as payer: lines cleaned and in the export's code page,
  // sort code and account as RozbijKonto gives them.
  TDaneSklepu Platnik;
  // The payee's lines of the transfer being written; the fifth is Feltra's.
  AnsiString LiniaOdbiorcy1, LiniaOdbiorcy2, LiniaOdbiorcy3, LiniaOdbiorcy4, LiniaOdbiorcy5;

  // ---- virtual operations
  virtual void ZapiszUstawienia(TMConfig* zbior);
  virtual void WczytajUstawienia(TMConfig* zbior);
  // The archive folder of a run (empty: no archive copy) and whether the
  // export file's name has its date tokens expanded before the dialog.
  virtual void KatalogArchiwum(AnsiString& katalog, bool& rozwinDate);
  virtual void NazwaPlikuArchiwum(AnsiString& nazwa);
  // The payer from the firm's settings 209 to 213 and 218.
  virtual void WczytajDaneFirmy();
  virtual void RozbijKonto(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek);
  // Asks for the export file and opens it (under its temporary name) with
  // its archive copy; false when nothing is to be written.
  virtual bool OtworzPlikEksportu(const AnsiString& katalogArchiwum, bool rozwinDate);
  virtual void UstawDomyslne() = 0;
  // Settles one exported document for kwota in the currency unit.
  virtual bool RozliczDokument(int dokId, Extended kwota, TDateTime data) = 0;
  // The export operations, run on the progress service's worker thread.
  virtual void EksportujPojedynczo(TFmTRVProgress* okno) = 0;
  virtual void EksportujLaczac(TFmTRVProgress* okno) = 0;
  // The edition's list of the transfers in the export file, written once the
  // file has its name: udany, the run ended well (every transfer written is
  // in it), else the file holds the settled documents' transfers only.
  virtual void ZapiszListePrzelewow(bool udany) = 0;
  virtual void ZbierzParametryWydruku();
  virtual AnsiString SekcjaBNumeru(TDmTRVDokument* dokument);

  // ---- the steps of a run (virtual so a test can stand in for a person)
  // The supplier and the marked documents into WybraneDokumenty.
  virtual bool WybierzDokumenty();
  // The amounts dialog over WybraneDokumenty into KwotyDokumentow.
  virtual bool ZmienKwoty();
  // Gathering per contractor (worker thread; okno may be null).
  virtual void ZbierzDokumenty(TFmTRVProgress* okno);

  // ---- operations
  // The run of the button "Eksport".
  void Eksport();
  void ZapiszKonfiguracjeEksportu();
  // The payment-form filter, each form in its default state (transfers).
  void WypelnijFormyPlatnosci();
  AnsiString FormatNumeracji(unsigned char typNumeru, int magId);
  // The date and time tokens of a name (YYYY or YY, MM, DD, hh, mm, ss).
  void RozwinZnacznikiDaty(AnsiString& nazwa);
  // The print hook of the unpaid list: the settlements printout of the list.
  void DrukujRozliczeniaWykazu(TDmTRVListaElementow* lista, TVelSetOfIntegers* wiersze);
  // ";" becomes ",".
  static void OczyscSrednik(AnsiString& tekst);
  // The first "." becomes ",".
  static void PrzecinekDziesietny(AnsiString& tekst);

  // ---- handlers
  void MStatusButtonBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* Button, bool& Handled);
  void SbFormyPlatnosciClick(TObject* Sender);
  void CBPolskieZnakiChange(TObject* Sender);
  void SBPlikEksportuClick(TObject* Sender);
  void EdKatalogWymianyChange(TObject* Sender);

protected:
  // The option panel's rows (alTop) and their controls; an edition adds
  // its own below the base's.
  TBudowaOpcji Budowa{this};
  // Sizes the window to hold the visible rows and the command bar.
  void DopasujWysokosc();
  static AnsiString BezKoncowegoSeparatora(const AnsiString& katalog);
};

// An amount in grosze as złoty with two decimals and a dot, whatever the
// user's locale ("1234.50", "-0.05").
AnsiString KwotaZGroszy(Extended grosze);

}  // namespace pelt1
