#pragma once
// The amounts to pay: between choosing the documents and writing the export
// file the run shows TORXZmianaKwot, one row per chosen document (head-office
// documents or shop replicas) with the sign of the books turned, so that an
// obligation is positive. The user sets "Wypłacić" per row, capped by what
// remains; OK hands back the amount per document in grosze. The rows are
// prepared under the progress service (PrzygotujDaneDokumentow,
// PrzygotujDaneReplik), which the user may stop.
#include "framework/Dbbufbas.h"
#include "controls/Mctltype.h"
#include "framework/Ftrvwddg.h"
#include "export/Drukprz.h"
#include "vcl/core/DateUtils.h"

#include <exception>
#include <vector>

class TDmTRVDokument;
class TDmTRVKontrahent;
class TDmTRVWDWykazy;
class TFmTRVProgress;
class TMPrintBand;
class TMPrintDocument;
class TMPrintPage;
class TMPrinter;
class TVelListOfIntegers;
struct TMPrintPlacement;
class TImageList;
class TKMQuery;
class TMCustomGrid;
class TMHeader;
class TMMaster;
class TMSection;
class TMTextGrid;
class TPanel;
class TVelPointerIndex;
class TVelSetOfCoords;
class TVelSetOfIntegers;

// One option of an export run for the printouts: caption and value.
class TORXParam {
public:
  TORXParam(const AnsiString& nazwa, const AnsiString& wartosc) : Nazwa(nazwa), Wartosc(wartosc) {}
  TORXParam(const AnsiString& nazwa, const AnsiString& wartosc, int dluga)
      : Nazwa(nazwa), Wartosc(wartosc), Dluga(dluga) {}
  AnsiString Nazwa;
  AnsiString Wartosc;
  // 1: a long value (the list of chosen payment forms).
  int Dluga = 0;
};

// One row of the dialog: one document. Amounts with the sign turned.
class ZKFakturaRec : public DataRecBase {
public:
  ZKFakturaRec() { Wyczysc(); }
  // Every field back to its reset value (dates: today).
  void Wyczysc();

  // Head office: DokId; shop replica: SklepDokId.
  int DokId;
  int KontrId;
  // Replica only.
  int SklepKontrId;
  int SklepId;
  TDateTime PlatneDo;
  TDateTime DataDok;
  AnsiString FormaPlat;
  AnsiString NrDok;
  Extended DoWyplaty;
  Extended Wyplacono;
  // The amount to pay now; the only field the user edits.
  Extended Wyplacic;
  // DoWyplaty - Wyplacono.
  Extended Pozostalo;
  AnsiString Kontrahent;
  AnsiString Konto;
  AnsiString NIP;
  AnsiString Adres;
  // "tymczasowy", "stały", "umowa" or "".
  AnsiString Charakter;
  // Replica only: the shop and its account and address as payer.
  AnsiString Sklep;
  AnsiString KontoSklepu;
  AnsiString AdresSklepu;
};

// The dialog's rows and their four running sums.
class ZKFakturaBuf : public DataBufBase {
public:
  ZKFakturaBuf() = default;
  // The sums of DoWyplaty, Wyplacono, Wyplacic, Pozostalo in this order.
  Extended Sumy[4] = {0, 0, 0, 0};
  enum { SumaDoWyplaty = 0, SumaWyplacono = 1, SumaWyplacic = 2, SumaPozostalo = 3 };

  // The key's absolute value picks the column (1 DokId, 2 PlatneDo,
  // 3 FormaPlat, 4 DataDok, 5 NrDok, 6 DoWyplaty, 7 Wyplacono, 8 Wyplacic,
  // 9 Pozostalo, 10 Kontrahent, 11 Charakter, 12 Sklep, 13 KontrId, 14 Konto,
  // 15 NIP, 16 Adres); a negative key sorts descending; any other key
  // compares equal. -1, 0 or 1.
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) override;
  void KopiujRekord(DataRecBase* dst, const DataRecBase* src) override;
  DataRecBase* NowyRekord() override { return new ZKFakturaRec(); }

  // Empties the rows and the sums.
  void WyczyscWszystko();
  // Appends a copy of r and adds its amounts to the sums.
  void DodajZSumami(const ZKFakturaRec& r);
  // The row held at the index, or null.
  ZKFakturaRec* Wiersz(int indeks);
};

// The head-office step's cache entry of one contractor.
struct Kontr {
  int KontrId = -1;
  AnsiString Nazwa;
  AnsiString Charakter;
  AnsiString Konto;
  AnsiString NIP;
  AnsiString Adres;
};

// The replica step's cache entry of one shop: its name and its account and
// address as payer.
struct TDaneOpisSklepu {
  AnsiString Nazwa;
  AnsiString Konto;
  AnsiString Adres;
};

// The shop as payer, by the rule the export file is written by: the account
// from the shop's own contractor row as the shop holds it (SklepKontr) when
// kontoZeSklepu, else the firm's account (setting 218); the address from the
// same row ("street, postcode, city") when adresZeSklepu, else the firm's
// street, postcode and city (211, 212, 213) joined by ", " where present.
// The name is the shop's contractor name. query is bound to the database.
TDaneOpisSklepu OpisSklepuJakoPlatnika(TDmTRVWDWykazy* wykazy, TKMQuery* query, int sklepId, bool kontoZeSklepu,
                                       bool adresZeSklepu);

// The kind text of a contractor: 0 "tymczasowy", 1 "stały", 2 "umowa", else "".
AnsiString CharakterKontrahenta(int staly);

class TORXZmianaKwot : public TFmTRVWDDlgBase, public TDrukListyPrzelewow<double> {
public:
  explicit TORXZmianaKwot(TComponent* AOwner);
  ~TORXZmianaKwot() override;

  // ---- data
  // The caller's head-office DokIds (null in replica mode); not owned.
  TVelSetOfIntegers* Dokumenty = nullptr;
  // The caller's (SklepId, SklepDokId) pairs (null in head-office mode); not owned.
  TVelSetOfCoords* DokumentyReplik = nullptr;
  // The caller's result indexes; not owned. OK fills the one of the mode.
  TVelPointerIndex* Wynik = nullptr;
  TVelPointerIndex* WynikReplik = nullptr;
  // The rows; owned.
  ZKFakturaBuf* Faktury = nullptr;
  TDmTRVWDWykazy* Wykazy = nullptr;
  // The run parameters (TORXParam*) for the printout; the caller's.
  const std::vector<TORXParam*>* Parametry = nullptr;
  bool ZReplik = false;
  bool KontoUznawaneZReplik = false;
  bool KontoZeSklepu = false;
  bool AdresZeSklepu = false;
  // The error that ended a preparation early (shown once it has ended).
  std::exception_ptr BladPrzygotowania;

  // ---- window
  TMHeader* DokHeader = nullptr;
  TMTextGrid* DokGrid = nullptr;
  TPanel* PanSeparator = nullptr;
  TMTextGrid* SumaGrid = nullptr;
  TImageList* Obrazki = nullptr;
  AnsiString KluczOkna;
  AnsiString KolumnaSortowania;
  int KierunekSortowania = 1;

  // ---- transfer-list printout ("Drukuj"), beside the bands of every list
  TMPrintBand* BWersja = nullptr;
  TMPrintBand* BParams = nullptr;
  // The template holds the band "Parametry".
  bool JestPasmoParametrow = false;

  // Reads the bands of the template, builds the version line and shows the
  // modal preview; the dialog stays open. A band without a fallback missing
  // from the template raises and no preview opens.
  void Drukuj();
  // The version line: the date and time, the program and its version, the
  // user and the workstation.
  void PrzygotujWersje();
  // The printer's build: the firm, the options, the lines per contractor and
  // the totals.
  void DrukarkaBuildDoc(TObject* Sender, TMPrintDocument* Document);
  // Every new page: the firm and the title on the first, the footers on all.
  void NowaStrona(TMPrintPage* strona);
  void BFirmaPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BNaglowekPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BLiniaRapPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BParamsPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  // The printer and the bands of the printout.
  void UtworzWydruk();
  // Loads chosen document j (replica: the shop's copy) into DokumentWydruku.
  void WczytajDokumentWydruku(int j);

  void WczytajUstawieniaOkna(AnsiString klucz);
  void ZapiszUstawieniaOkna(AnsiString klucz);

  // The caption with the number of rows, and the grids' row counts.
  void PokazLiczbeWierszy();
  // Widens the amount columns to their widest cell or sum (never narrows).
  void DopasujKolumnyKwot();
  // Walks the rows in their order into Wynik (DokId -> double grosze) or
  // WynikReplik (SklepId -> TVelPointerIndex of SklepDokId -> double grosze).
  void ZbierzWynik();

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);
  void DokGridGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void DokGridGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                        bool Highlighted);
  void DokGridGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void DokGridAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx);
  // Reads an amount as the grid shows it or as it is typed (thousand groups
  // or not, comma or point as the decimal mark), rounded to grosze; says why
  // it cannot and answers false, the amount unchanged.
  bool CzytajKwote(const AnsiString& tekst, Extended& kwota);
  // Takes the amount still in the editor; false when the dialog refused or
  // capped it (and said so).
  bool ZatwierdzEdycje();
  // Set when the amount taken from the editor was refused or capped.
  bool KwotaPoprawiona = false;
  void DokGridKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void DokHeaderSectionClick(TMMaster* Sender, TMSection* Section, TMouseButton Button, TShiftState Shift);
  void SumaGridGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void SumaGridGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                         bool Highlighted);

private:
  // The name of the section shown in a grid column ("" outside).
  AnsiString NazwaKolumny(int ACol) const;
  // The grid column of the "Wyplacic" section, -1 when hidden.
  int KolumnaWyplacic() const;
  void Koloruj(int ACol, TColor& BGColor, bool Highlighted) const;
};

// Releases what a result index of the head-office mode holds (the doubles)
// and empties it.
void ZwolnijKwoty(TVelPointerIndex* wynik);
// The same for the replica mode (inner indexes and their doubles).
void ZwolnijKwotyReplik(TVelPointerIndex* wynik);

// Shows the dialog for head-office documents; true when the user confirmed
// with OK and at least one amount came back. A stop during the preparation,
// an empty set or an empty result gives false.
bool ZmienKwotyDokumentow(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* dokumenty, TVelPointerIndex* wynik,
                          const std::vector<TORXParam*>* parametry);
// The same for shop replicas, pairs (SklepId, SklepDokId).
bool ZmienKwotyReplik(TDmTRVWDWykazy* wykazy, TVelSetOfCoords* dokumenty, TVelPointerIndex* wynik, const std::vector<TORXParam*>* parametry,
                      bool kontoZeSklepu, bool adresZeSklepu, bool kontoUznawaneZReplik);

// The preparation steps, run on the progress service's worker thread: they
// fill the dialog's rows and sums, report every 20 documents and stop on
// request. An error ends the loop; the rows so far stay and the error is
// kept in BladPrzygotowania.
void PrzygotujDaneDokumentow(TORXZmianaKwot* dlg, TFmTRVProgress* okno);
void PrzygotujDaneReplik(TORXZmianaKwot* dlg, TFmTRVProgress* okno);
