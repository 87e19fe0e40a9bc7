#pragma once
// What the three export base forms (TFCPeltBase, pelt1::TFPeltBase,
// pelt::TFPeltBase) share: the controls every one of them has, the window
// with its command bar, the option panel's builder, the file and folder
// handlers, the start-up at the first show and the end of a run.
#include "controls/Cfgparam.h"
#include "controls/Velstbtn.h"
#include "export/Cpelt1Opcje.h"
#include "export/Cpelt1Platnik.h"
#include "export/Cpelt1Plik.h"
#include "export/Przebieg.h"
#include "framework/Kskladn.h"
#include "framework/Ftrvprgr.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Mexever.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Classes.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TDmTRVDokument;
class TDmTRVListaFakturNierozliczonychFK;
class TDmTRVWDWykazy;
class TListaDokumentow;
class TMFile;
class TORXParam;

// Makes the controls of an option panel: rows and groups stacked at its top
// (alTop, full width) one below the other, and the controls inside them,
// all owned by one form.
class TBudowaOpcji {
public:
  explicit TBudowaOpcji(TComponent* wlasciciel, TWinControl* panel = nullptr)
      : wlasciciel_(wlasciciel), panel_(panel) {}
  void UstawPanel(TWinControl* panel) { panel_ = panel; }

  TPanel* Wiersz(const char* nazwa, int wysokosc);
  TGroupBox* Grupa(const char* nazwa, const char* tekst, int wysokosc);
  TCheckBox* CheckBox(TWinControl* rodzic, const char* nazwa, const char* tekst, int x, int y, int w);
  TLabel* Etykieta(TWinControl* rodzic, const char* nazwa, const char* tekst, int x, int y);
  TSpeedButton* Przycisk(TWinControl* rodzic, const char* nazwa, int x, int y);
  TEdit* Edycja(TWinControl* rodzic, const char* nazwa, int x, int y, int w);
  TComboBox* Lista(TWinControl* rodzic, const char* nazwa, int x, int y, int w,
                   std::initializer_list<const char*> pozycje);
  TDateTimePicker* Data(TWinControl* rodzic, const char* nazwa, int x, int y);

private:
  TComponent* wlasciciel_;
  TWinControl* panel_;
  int wiersz_ = 0;
};

// The controls and settings every export base form has, under the names the
// editions and their tests use.
struct TKontrolkiEksportu {
  TPanel* Panel1 = nullptr;
  TPanel* PanLaczZobow = nullptr;
  TCheckBox* CBLaczZobowDostawcy = nullptr;
  TPanel* PanRozlicz = nullptr;
  TCheckBox* CBRozliczWyslane = nullptr;
  TPanel* PanPlikuEksp = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* EdKatalogWymiany = nullptr;
  TSpeedButton* SBKatalogWymiany = nullptr;
  TLabel* Label2 = nullptr;
  TEdit* EdPlikEksportu = nullptr;
  TSpeedButton* SBPlikEksportu = nullptr;
  TLabel* Label3 = nullptr;
  TComboBox* CBPolskieZnaki = nullptr;
  TGroupBox* GBDataPlatnosci = nullptr;
  TCheckBox* CBDataZDokumentu = nullptr;
  TLabel* Label4 = nullptr;
  TDateTimePicker* DateTimePicker = nullptr;
  TGroupBox* GBDataRozliczeniaDok = nullptr;
  TCheckBox* CBDataZPrzelewu = nullptr;
  TLabel* Label5 = nullptr;
  TDateTimePicker* DateTimePicker1 = nullptr;
  TCheckBox* CBWPoluTrescCzescBNumeruDok = nullptr;
  TMStatusButtonBar* MStatusButtonBar = nullptr;
  TMExeVersion* ExeVersion = nullptr;
  TSaveDialog* SaveDialog = nullptr;

  AnsiString NazwaKonfiguracji;
  // Code pages of the database texts (always 0) and of the export file (the
  // index of CBPolskieZnaki).
  unsigned char KodZrodlowy = 0;
  unsigned char KodDocelowy = 1;
  // Made by the edition's first show; owned.
  TTRVBazaDanych* Baza = nullptr;
  TDmTRVWDWykazy* Wykazy = nullptr;

  // The two rows "Łącz zobowiązania wobec dostawcy" and "Automatycznie
  // rozliczaj wysłane dokumenty".
  void BudujWierszeRozliczen(TBudowaOpcji& b);
  // The row of the export folder, the file name and the Polish letters.
  void BudujPanelPliku(TBudowaOpcji& b);
  // The groups of the transfer's date and of the settlement's date: the
  // tick "zgodnie z ..." and "lub" a date picker, or (dataNajpierw) the
  // picker, "lub" and the tick.
  void BudujDatePlatnosci(TBudowaOpcji& b, bool dataNajpierw);
  void BudujDateRozliczenia(TBudowaOpcji& b, bool dataNajpierw);
  // The tools of the form, the configuration name, the code pages and
  // today in both date pickers.
  void DokonczBudowe(TComponent* wlasciciel, const AnsiString& nazwaKonfiguracji);
  // The window sized to hold the visible rows and the command bar.
  void DopasujWysokoscOkna(TForm* forma);
  // The export file chosen with the dialog: its name and, by katalogPliku,
  // its folder.
  void WybierzPlikEksportu(const std::function<AnsiString(const AnsiString&)>& katalogPliku);
  // The handlers every base shares: the export folder chosen in the folder
  // window; the ticks of the date of a transfer and of a settlement (the
  // pickers are off while the date comes from the document or the transfer).
  void SBKatalogWymianyClick(TObject* Sender);
  void CBDataZDokumentuClick(TObject*) { DateTimePicker->SetEnabled(!CBDataZDokumentu->GetChecked()); }
  void CBDataZPrzelewuClick(TObject*) { DateTimePicker1->SetEnabled(!CBDataZPrzelewu->GetChecked()); }
  // The defaults every edition starts from: the export folder, the file
  // name with the dialog's filter, joining and settling ticked, the file's
  // code page kod (shown in CBPolskieZnaki).
  void UstawDomyslneEksportu(const AnsiString& katalog, const char* plik, const char* filtr, unsigned char kod);
  // Both dates from the document and the transfer, the pickers off.
  void DatyZDokumentuIPrzelewu();
  // The lists and the connection, at the form's end.
  void ZwolnijPolaczenie();
};

// The documents, amounts, lists and files of a run of the bases that gather
// the chosen documents per contractor (TFCPeltBase, pelt1::TFPeltBase).
struct TDaneEksportu {
  // The run parameters for printouts; owns the pairs.
  std::vector<TORXParam*> ParametryWydruku;
  // Contractors of the run; index i is index i of ListyFaktur and ListyKorekt.
  TVelSetOfIntegers Kontrahenci{100};
  // The chosen documents.
  TVelSetOfIntegers WybraneDokumenty{100};
  // DokId -> new double (grosze); owns the values.
  TVelPointerIndex* KwotyDokumentow = nullptr;
  // Per contractor of Kontrahenci; null before the first gathering; own the lists.
  std::vector<TListaDokumentow*>* ListyFaktur = nullptr;
  std::vector<TListaDokumentow*>* ListyKorekt = nullptr;
  // The lists of the contractor being processed; not owned.
  TListaDokumentow* Faktury = nullptr;
  TListaDokumentow* Korekty = nullptr;
  // Open only during a run; owned. PlikEksportu is written under a
  // temporary name beside SciezkaPlikuEksportu and gets that name when the
  // run ends (Przebieg), cut to the settled transfers unless it ended well.
  TMFile* PlikEksportu = nullptr;
  TMFile* PlikArchiwum = nullptr;
  AnsiString SciezkaPlikuEksportu;
  AnsiString SciezkaPlikuArchiwum;
  // The run kept an earlier file of the name aside (OdsunPoprzedniPlik).
  bool PoprzedniOdsuniety = false;
  // Numbers of the documents the export operation has settled so far.
  std::vector<AnsiString> Rozliczone;
  // The run's record: what of the files belongs to settled documents.
  TPrzebiegEksportu Przebieg;
  TLkSkladniki FiltrFormPlatnosci;

  void WyczyscParametryWydruku();
  // Closes and frees the export file and its archive copy.
  void ZamknijPliki();
  // Frees the gathered lists with their records.
  void ZwolnijListy();
  // The contractors whose invoice and correction lists are both gathered.
  int LiczbaZebranychKontrahentow() const;
  // The chosen head-office documents gathered per contractor into new
  // lists, dated by the options of k and titled by sekcjaB when k asks for
  // the number's section.
  void GromadzWybraneDokumenty(const TKontrolkiEksportu& k, TFmTRVProgress* okno,
                               const std::function<AnsiString(TDmTRVDokument*)>& sekcjaB);
};

// Closes the run's export files when an export operation ends, however it ends.
struct TZamykaniePlikow {
  TDaneEksportu* dane;
  ~TZamykaniePlikow() { dane->ZamknijPliki(); }
};

// A message box titled "Uwaga" shown from the worker thread: the question
// (Yes/No with ikona) answers true on Yes; the warning has only OK.
bool PytajZWatku(const AnsiString& tekst, unsigned ikona);
void OstrzezZWatku(const AnsiString& tekst);

// The form's frame shared by the export bases (fixed size, centred).
void UstawOknoEksportu(TForm* forma, const char* nazwa, const char* tytul, int wysokosc);
// The command bar "Eksport" (F2), "Zap. konfig." (Alt+F2), "Wyjście" (Esc).
TMStatusButtonBar* NowyPasekEksportu(TForm* forma, TMStatusBarButtonClickEvent obsluga);
// The client panel the option rows stand in.
TPanel* NowyPanelOpcji(TForm* forma);
// A press on the command bar: closes, saves the options or runs the export.
void ObsluzPasekEksportu(TForm* forma, TMStatusButton* przycisk, bool& obsluzono,
                         const std::function<void()>& zapiszOpcje, const std::function<void()>& eksport);
// The frame of the form f, its command bar on f's MStatusButtonBarButtonClick
// and the client panel Panel1.
template <class F>
void UtworzOknoEksportu(F* f, const char* nazwa, const char* tytul, int wysokosc) {
  UstawOknoEksportu(f, nazwa, tytul, wysokosc);
  f->MStatusButtonBar = NowyPasekEksportu(
      f, [f](TMStatusButtonBar* s, TMStatusButton* b, bool& h) { f->MStatusButtonBarButtonClick(s, b, h); });
  f->Panel1 = NowyPanelOpcji(f);
}
// The handlers of the option panel's controls, on the form's own methods.
template <class F>
void PodlaczZdarzeniaOpcji(F* f) {
  f->SBKatalogWymiany->OnClick = [f](TObject* s) { f->SBKatalogWymianyClick(s); };
  f->SBPlikEksportu->OnClick = [f](TObject* s) { f->SBPlikEksportuClick(s); };
  f->CBPolskieZnaki->OnChange = [f](TObject* s) { f->CBPolskieZnakiChange(s); };
  f->EdKatalogWymiany->OnChange = [f](TObject* s) { f->EdKatalogWymianyChange(s); };
  f->CBDataZDokumentu->OnClick = [f](TObject* s) { f->CBDataZDokumentuClick(s); };
  f->CBDataZPrzelewu->OnClick = [f](TObject* s) { f->CBDataZPrzelewuClick(s); };
}

// A folder chosen in the folder window (titled tytul, when given), starting
// from the edit's text.
void WybierzKatalog(TEdit* pole, const char* tytul = nullptr);
// The edit's text without a trailing "/" (minimum: the length it keeps).
void UsunKoncowySeparator(TEdit* pole, size_t minimum = 0);

// The context object of a connection, with its settings read.
void UtworzWykazy(TDmTRVWDWykazy*& wykazy, TTRVBazaDanych* baza);
// The file name of the edit without its folder, with rozszerzenie when it
// has no extension.
void DodajRozszerzenie(TEdit* plik, const AnsiString& rozszerzenie);

// The first show of an export window: the connection, the context object,
// przygotuj, the edition's defaults, the options stored under the
// configuration name loaded over them (a file name without an extension
// gets rozszerzenie), then dokoncz. Any failure is shown; without an active
// connection the window closes. Nothing once the window has its connection:
// the sequence runs once.
template <class F>
void PolaczPrzyPierwszymPokazaniu(F* f, const AnsiString& rozszerzenie, const std::function<void()>& przygotuj,
                                  const std::function<void()>& dokoncz) {
  if (f->Baza) return;
  std::unique_ptr<TMConfig> zbior;
  try {
    f->Baza = new TTRVBazaDanych(4, f->ExeVersion->GetFileVersion());
    f->Baza->Polacz(TTRVBazaDanych::WczytajDomyslnePolaczenie(), 3, "", "", true);
    if (!f->Baza->GetPolaczenieAktywne()) Abort();
    UtworzWykazy(f->Wykazy, f->Baza);
    if (przygotuj) przygotuj();
    f->UstawDomyslne();
    // The current values are the template the stored ones load over.
    zbior = std::make_unique<TMConfig>();
    f->ZapiszUstawienia(zbior.get());
    f->Baza->WczytajKonfiguracje(zbior.get(), f->NazwaKonfiguracji);
    if (zbior->GetParams()->GetCount() > 0) {
      f->WczytajUstawienia(zbior.get());
      DodajRozszerzenie(f->EdPlikEksportu, rozszerzenie);
    }
    dokoncz();
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
  } catch (...) {
    EMException::ShowExceptionNow(nullptr);
  }
  if (!f->Baza || !f->Baza->GetPolaczenieAktywne()) f->Close();
}

// Runs czytaj, which reads option keys in order: a missing key or an
// unreadable value ends the reading quietly; a stop (EAbort) still raises.
void CzytajDoPierwszegoBraku(const std::function<void()>& czytaj);
// Appends the keys with their values to the set.
void DodajOpcje(TMConfig* zbior, std::initializer_list<std::pair<const char*, AnsiString>> opcje);
// The options written by zapisz, saved under the configuration name with
// the imposed keys of the payment-form filter (prefiks).
void ZapiszKonfiguracjeOpcji(TTRVBazaDanych* baza, const std::function<void(TMConfig*)>& zapisz,
                             const AnsiString& nazwa, const AnsiString& prefiks);
// The option controls of a base with the payment-form filter.
template <class F>
TKontrolkiOpcji KontrolkiOpcjiFormy(F* f) {
  TKontrolkiOpcji k;
  k.EdPlikEksportu = f->EdPlikEksportu;
  k.EdKatalogWymiany = f->EdKatalogWymiany;
  k.CBLaczZobowDostawcy = f->CBLaczZobowDostawcy;
  k.CBRozliczWyslane = f->CBRozliczWyslane;
  k.CBKompensaty = f->CBKompensaty;
  k.CBPolskieZnaki = f->CBPolskieZnaki;
  k.CBDataZDokumentu = f->CBDataZDokumentu;
  k.CBDataZPrzelewu = f->CBDataZPrzelewu;
  k.CBWPoluTrescCzescBNumeruDok = f->CBWPoluTrescCzescBNumeruDok;
  k.FiltrFormPlatnosci = &f->FiltrFormPlatnosci;
  k.EdFormyPlatnosci = f->EdFormyPlatnosci;
  k.KodDocelowy = &f->KodDocelowy;
  return k;
}
// The run parameters of the ticks: the joining, the settling, kompensaty,
// and the two dates.
void DodajParametryOpcji(std::vector<TORXParam*>& parametry, const TKontrolkiEksportu& k, TCheckBox* kompensaty);
void ZwolnijParametry(std::vector<TORXParam*>& parametry);

// The payers' options in the form's code pages, accounts split by rozbij,
// messages through the application.
TOpcjePlatnikow OpcjePlatnikow(const TKontrolkiEksportu& k,
                               std::function<void(const AnsiString&, AnsiString&, AnsiString&)> rozbij);

// One supplier or all (-1) chosen in the contractors' list; nothing chosen
// aborts.
int WybierzDostawce(TDmTRVWDWykazy* wykazy);
// The unpaid list of a run: what is owed to the supplier (-1 all), at any
// date, in every warehouse, joined per supplier or not.
void UstawListeZobowiazan(TDmTRVListaFakturNierozliczonychFK* lista, int kontrahent, bool laczac);
// The list in the chosen payment forms, with documents for compensation or not.
void UstawFormyPlatnosciListy(TDmTRVListaFakturNierozliczonychFK* lista, const TLkSkladniki& filtr, bool kompensaty);
// Whether a run has documents: the list closed with OK and something marked
// (else says so).
bool WybranoDokumenty(bool wybrano, bool puste);

// The lists of a gathering, per contractor; both end null.
void ZwolnijListyDokumentow(std::vector<TListaDokumentow*>*& faktury, std::vector<TListaDokumentow*>*& korekty);

// The files opened by OtworzPlikiEksportu taken over by the form.
template <class F>
void PrzejmijPliki(F* f, TPlikiEksportu& pliki) {
  f->ZamknijPliki();
  f->SciezkaPlikuEksportu = pliki.Sciezka;
  f->SciezkaPlikuArchiwum = pliki.SciezkaArchiwum;
  f->PoprzedniOdsuniety = pliki.Odsuniety;
  f->PlikEksportu = pliki.Eksport.release();
  f->PlikArchiwum = pliki.Archiwum.release();
}

// An export operation on the progress service's worker thread, seen at once;
// true when it ran to its end (a "Przerwij" pressed after its last step
// stops nothing).
bool UruchomDoKonca(TDmTRVWDWykazy* wykazy, const TTRVProceduraPostepu& operacja);

// The end of a run written through its record, once the files are closed:
// the file under its name (nothing when every transfer was declined), the
// earlier file removed, poZapisie(udany) once the file has its name (udany:
// every transfer written is in it), and the closing message. The options
// are saved by zapiszOpcje when this fails.
void ZakonczPrzebiegEksportu(TPrzebiegEksportu& przebieg, bool wyeksportowano, const AnsiString& sciezka,
                             const AnsiString& sciezkaArchiwum, bool odsuniety,
                             const std::vector<AnsiString>& rozliczone, const std::function<void(bool)>& poZapisie,
                             const std::function<void()>& zapiszOpcje);
