#pragma once
// pelt::TFPeltBase: the option window and the export run of the editions
// whose export operations read the chosen documents themselves and settle
// them in the same operation. It holds the option panel with the five
// payment kinds, the options kept under the edition's configuration name,
// the own firm's payer data, the choice of the documents, the export file
// (written under a temporary name until the run ends well) and the run
// driver. An edition supplies its defaults, its record writer, its export
// operations and its settlement; the shared walks below (one transfer per
// document, one per supplier gathered as RekordLaczenia) do the rest.
#include "controls/Cfgparam.h"
#include "export/Cpelt1.h"
#include "export/FmainRozlicz.h"
#include "export/Przebieg.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class TDmTRVDokument;
class TDmTRVKontrahent;
class TDmTRVListaElementow;
class TFmTRVProgress;
class TMFile;
class TMStatusButton;
class TMStatusButtonBar;

namespace pelt {

// Payment-kind codes of the documents' FormaPlat.
enum TRodzajPlatnosci : int { Gotowka = 0, Przelew = 1, Czek = 2, Karta = 3, Inna = 4 };

// The options of a run as the export operations read them; taken from the
// controls on the GUI thread before the worker starts.
struct TOpcjeEksportu {
  bool Laczac = false;
  bool Rozliczaj = false;
  // CBDataZDokumentu and DateTimePicker; CBDataZPrzelewu and DateTimePicker1.
  bool DataZDokumentu = true;
  TDateTime DataPrzelewu = 0;
  bool DataZPrzelewu = true;
  TDateTime DataRozliczenia = 0;
  // The run's day, the earliest date a transfer carries.
  TDateTime DzienBiegu = 0;
  std::uint8_t KodZrodlowy = 0;
  std::uint8_t KodDocelowy = 0;
};

// One supplier of a combined export: the running total (in the edition's
// unit), the joined title, the payment date of its last document and its id.
struct RekordLaczenia {
  Extended Kwota = 0;
  AnsiString Tytul;
  TDateTime Data = 0;
  int KontrId = -1;
};

// An edition's choices for the combined export.
struct TZasadyLaczenia {
  // The total in grosze (the open amounts × 100) instead of złoty.
  bool WGroszach = false;
  // Numbers are joined with ", " while the title is shorter than Limit
  // characters; the title is then cut to Obciecie characters.
  int Limit = 140;
  int Obciecie = 140;
  // Document numbers enter the title converted to the file's code page.
  bool KonwertujNumery = false;
};

// Adds one document (its supplier, open amount in złoty, number and payment
// date) to the records: a new record at the end for a supplier not in
// kontrahenci (whose ids stand in record order), else into its record.
void DolaczDokument(std::vector<RekordLaczenia>& rekordy, TVelListOfIntegers& kontrahenci,
                    const TZasadyLaczenia& zasady, const TOpcjeEksportu& opcje, int kontrId, Extended kwota,
                    const AnsiString& nrDok, TDateTime data);

// A record's total as the combined walk tests its sign and writes it: whole
// grosze (WGroszach) or złoty to the grosz; never a negative zero.
Extended KwotaLaczenia(const RekordLaczenia& rekord, const TZasadyLaczenia& zasady);

// The open amount of a document: Zaplacono + Kwota12 - DoZaplaty, positive
// for an obligation still to pay, rounded to the grosz (halves away from
// zero) as the run writes and settles it.
Extended KwotaDokumentu(TDmTRVDokument* dok);
// The payment date of a document: with DataZDokumentu its DataDod (TypDok 31
// and 32) or Data plus TerminPlat; otherwise DataPrzelewu.
TDateTime DataPlatnosci(TDmTRVDokument* dok, const TOpcjeEksportu& opcje);
// The settlement date: the payment date with DataZPrzelewu, else DataRozliczenia.
TDateTime DataRozliczenia(TDmTRVDokument* dok, const TOpcjeEksportu& opcje);

// The progress of one pass over n items: Krok(i) before item i asks for a
// stop (every item, so nothing is written after "Przerwij") and shows the
// percent (i + 1) × 100 / n when it changes. okno may be null.
class TPostepPelt {
public:
  TPostepPelt(TFmTRVProgress* okno, const AnsiString& tekst, int ilosc);
  void Krok(int i);

private:
  TFmTRVProgress* okno_;
  int ilosc_;
  int procent_ = 0;
};

class TFPeltBase : public TForm, public TKontrolkiEksportu {
public:
  TFPeltBase(TComponent* AOwner, const AnsiString& nazwaKonfiguracji);
  ~TFPeltBase() override;

  // ---- controls beside the shared ones
  TGroupBox* GroupBox1 = nullptr;
  TCheckBox* CBPrzelew = nullptr;
  TCheckBox* CBGotowka = nullptr;
  TCheckBox* CBKarta = nullptr;
  TCheckBox* CBCzek = nullptr;
  TCheckBox* CBInna = nullptr;
  TGroupBox* GBPoleTresc = nullptr;
  TLabel* Label6 = nullptr;
  TComboBox* CBGdyTrescZaDluga = nullptr;
  TLabel* Label7 = nullptr;
  TComboBox* CBGdyTrescKorektZaDluga = nullptr;

  // ---- fields
  // The payer's lines and account (WczytajDaneFirmy), converted.
  AnsiString PlatnikNazwa1, PlatnikNazwa2, PlatnikUlica, PlatnikKodMiasto;
  AnsiString PlatnikNumerBanku, PlatnikKonto;
  // Spare texts for the editions' own use.
  AnsiString Tekst1, Tekst2, Tekst3, Tekst4;
  // The chosen path of the export file; while a run writes, the file stands
  // at NazwaTymczasowa of it.
  AnsiString SciezkaPlikuEksportu;
  // OtworzPlikEksportu gives a chosen name without an extension the
  // filter's first one; an edition may keep the name as chosen.
  bool DodajRozszerzenie = true;
  // A run without settlement (Opcje.Rozliczaj off) that stops or fails
  // keeps every transfer it wrote under the file's name: none is settled,
  // so none can be paid twice.
  bool ZachowajNierozliczone = false;
  // The documents chosen by WybierzDokumenty (ascending ids).
  TVelSetOfIntegers WybraneDokumenty{100};
  // Work lists of the export operations (the combined walk keeps the
  // supplier ids of its records in Lista1).
  TVelListOfIntegers Lista1{100};
  TVelListOfIntegers Lista2{100};
  // The records of the combined walk, in the order of Lista1.
  std::vector<RekordLaczenia> Laczenie;
  // The export file opened by the base's OtworzPlikEksportu; owned.
  TMFile* PlikEksportu = nullptr;
  // The options of the current run.
  TOpcjeEksportu Opcje;
  // Numbers of the documents the run has settled so far.
  std::vector<AnsiString> Rozliczone;
  // The record of a run written to PlikEksportu, kept in the transaction of
  // each settlement: a run that stops or fails leaves its settled documents'
  // transfers under the file's name, a killed one is finished at the next
  // start (an edition writing elsewhere keeps no record).
  TPrzebiegEksportu Przebieg;

  // Of the payment kinds only the transfer ticked.
  void TylkoPrzelew();
  // The defaults of an edition paying by transfer only: the export folder
  // the current one (without its trailing separator, the root kept), the
  // file name with the dialog's filter and code page, both dates from the
  // document and the transfer.
  void UstawDomyslnePrzelewow(const char* plik, const char* filtr, unsigned char kod);

  // ---- virtual operations
  virtual void ZapiszUstawienia(TMConfig* zbior);
  // A key applies only with Tag 0; any error ends the loading quietly.
  virtual void WczytajUstawienia(TMConfig* zbior);
  // The payer lines and account from the firm's settings of the context.
  virtual void WczytajDaneFirmy();
  // The account split shared by every export.
  virtual void RozbijKonto(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek);
  // Asks for the export file and opens it under its temporary name; false
  // when nothing is to be written.
  virtual bool OtworzPlikEksportu();
  // Closes what the export wrote to; the run driver calls it after the
  // export operation, before the file gets its name.
  virtual void ZamknijPlikEksportu();
  // After ZamknijPlikEksportu: a run that ended well gives the file its
  // name; any other leaves the settled documents' transfers under it (with a
  // record, Przebieg) or removes it; an edition that writes a second file
  // finishes it here too.
  virtual void ZakonczPlikiEksportu(bool udany);
  // What a run's record follows: the open file the transfers go to, the
  // archive copy beside it (its own name; written in place or under its
  // temporary name) and what a file of this format needs after a cut.
  struct TPlikiPrzebiegu {
    TMFile* Eksport = nullptr;
    TMFile* Archiwum = nullptr;
    AnsiString SciezkaArchiwum;
    TDomkniecie Domknij;
  };
  // PlikEksportu alone by default.
  virtual TPlikiPrzebiegu PlikiPrzebiegu();
  virtual void UstawDomyslne() = 0;
  // Creates the payment document (type 51) that settles one document.
  virtual bool RozliczDokument(int dokId, Extended kwota, TDateTime data) = 0;
  // On the progress service's worker thread; okno may be null.
  virtual void EksportujPojedynczo(TFmTRVProgress* okno) = 0;
  virtual void EksportujLaczac(TFmTRVProgress* okno) = 0;
  // The open amount of a document as the walks take it, rounded to the grosz
  // (KwotaDoGrosza); KwotaDokumentu unless the edition reckons it otherwise.
  virtual Extended KwotaOtwarta(TDmTRVDokument* dok);

  // ---- start-up
  // The first show (OnShow): window height WysokoscPoStarcie, connection,
  // context, UstawDomyslne, the stored options over the current ones, then
  // WczytajDaneFirmy; errors are shown; without a connection the window
  // closes.
  void FormShow(TObject* Sender);
  int WysokoscPoStarcie = 386;
  // What a stored file name without an extension gets at the first show.
  AnsiString RozszerzeniePoStarcie = ".pli";
  // Shows every exception of the program in a message box.
  TMExceptionDialog* ExDlg = nullptr;

  // ---- operations
  void ZapiszKonfiguracjeEksportu();
  // The supplier, then the documents; true when documents were chosen.
  bool WybierzDokumenty();
  // The print hook of the unpaid list.
  void DrukujRozliczeniaWykazu(TDmTRVListaElementow* lista, TVelSetOfIntegers* wiersze);
  static int IndeksNaLiscie(int wartosc, const TVelListOfIntegers& lista);
  // The run of the button "Eksport".
  void Eksport();
  // The options of a run from the controls.
  TOpcjeEksportu OpcjeZKontrolek() const;

  // ---- handlers
  void MStatusButtonBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* Button, bool& Handled);
  void CBPolskieZnakiChange(TObject* Sender);
  void SBPlikEksportuClick(TObject* Sender);
  void EdKatalogWymianyChange(TObject* Sender);

protected:
  // ---- for the editions' export operations (worker thread)
  // A message box shown on the GUI thread whichever thread asks.
  static int Komunikat(const AnsiString& tekst, const AnsiString& tytul, unsigned flagi);
  // The settlement options of FmainRozlicz for a payment document whose
  // text 17 begins with tekst17, in payment form formaPlat, with the
  // supplier's texts 1, 2 and 4 and the settled document's warehouse.
  static TOpcjeRozliczenia OpcjeRozliczeniaPelt(const AnsiString& tekst17, int formaPlat);
  // RozliczDokument of FmainRozlicz; the settled number joins Rozliczone.
  bool Rozlicz(const TOpcjeRozliczenia& opcje, int dokId, Extended kwota, TDateTime data);

  // The record writer of a walk: the supplier (loaded), the title, the
  // payment date and the amount; false when nothing was written.
  using TZapisPrzelewu =
      std::function<bool(TDmTRVKontrahent* kontrahent, const AnsiString& tytul, TDateTime data, Extended kwota)>;
  // One transfer per chosen document whose open amount is 0 or more (a
  // negative one is skipped), then, with Rozliczaj, the settlement of each
  // written document with the opposite of its open amount.
  void EksportPojedynczy(TFmTRVProgress* okno, const AnsiString& tekstZapisu, const AnsiString& tekstRozliczenia,
                         const TZapisPrzelewu& zapisz);
  // The gathering of the combined export: Laczenie and Lista1 filled from
  // the chosen documents in their order ("Łączenie zobowiązań").
  void GromadzLaczenie(TFmTRVProgress* okno, const TZasadyLaczenia& zasady);
  // The combined export: the gathering, one transfer per supplier whose
  // total (KwotaLaczenia) is 0 or more (a negative total is reported with
  // komunikatUjemnej, %s the supplier's name, and its supplier goes into
  // Lista2, as does one whose transfer zapisz did not write), then, with
  // Rozliczaj, the settlement of every document of the written suppliers.
  void EksportLaczony(TFmTRVProgress* okno, const TZasadyLaczenia& zasady, const AnsiString& tekstZapisu,
                      const AnsiString& komunikatUjemnej, const TZapisPrzelewu& zapisz);
  // The settlement pass: every chosen document that przyjmij accepts is
  // settled with the opposite of its open amount at its settlement date
  // (data, when given, answers it).
  void RozliczWybrane(TFmTRVProgress* okno, const AnsiString& tekst,
                      const std::function<bool(TDmTRVDokument* dok)>& przyjmij,
                      const std::function<TDateTime(TDmTRVDokument* dok)>& data = {});
  // Sizes the window to hold the option panel and the command bar.
  void DopasujWysokosc();
  // An edition's own walk after each transfer written (Przebieg.Zapisano()
  // first): rozlicz settles that transfer's documents and answers how many;
  // with the run's record it runs in one transaction with it, and a failure
  // settles none of them.
  void RozliczWPrzebiegu(const std::function<int()>& rozlicz);
  // The current run keeps its record.
  bool PrzebiegTrwa() const { return przebiegTrwa_; }
  // The payee-account test of a record writer: an account (RozbijKonto of
  // GetKonto) that is not 26 digits with right check digits is asked about
  // ("Uwaga", Yes/No, No the default) once per supplier and run; false: the
  // supplier's transfers are not written.
  bool KontoOdbiorcyPrzyjete(TDmTRVKontrahent* kontrahent);

private:
  // The answers of KontoOdbiorcyPrzyjete in this run, by supplier id.
  std::map<int, bool> kontaOdbiorcow_;
  // Settles a written document's transfer (or a supplier's documents) in
  // one transaction with the run's record; dataPrzelewu (0: none) is the
  // date the transfer carries, the settlement's with DataZPrzelewu.
  void RozliczZapisane(const std::vector<int>& dokumenty, TDateTime dataPrzelewu = 0);
  // The run keeps its record (the export went to PlikEksportu).
  bool przebiegTrwa_ = false;
  // A stopped run left a final file with its settled transfers.
  bool zapisanoCzesc_ = false;
  // The file of a run without settlement kept whole (ZachowajNierozliczone).
  bool zachowanoNierozliczone_ = false;
  int rozliczonychDokumentow_ = 0;
  // The documents of each record of Laczenie, in the chosen order.
  std::vector<std::vector<int>> dokumentyLaczenia_;
};

// The file-name part of a path; the folder part without its trailing separator.
AnsiString NazwaPliku(const AnsiString& sciezka);
AnsiString KatalogPliku(const AnsiString& sciezka);

}  // namespace pelt
