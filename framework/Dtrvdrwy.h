#pragma once
// The table printout: DrukujTabele turns a window's columns and values into
// a printout with preview (target 0), a tab-separated file the user names
// (target 2) or a tab-separated file opened at once in the office suite's
// spreadsheet (target 3). Spreadsheet automation (target 1) does not exist
// here; that target writes the office-suite file too.
#include "framework/Dtrvwdbs.h"
#include "framework/Utrvkolt.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <functional>
#include <memory>

class TDmTRVWDWykazy;
class TDmTRVWydrukTabeli;
class TFmTRVProgress;
class TMFile;
class TMTempFile;
class TMPrintBand;
class TMPrintDocument;
class TMPrintField;
class TMPrintPage;
class TMPrintRow;
class TMPrintStyle;
class TOpenDialog;
class TSaveDialog;
struct TMPrintPlacement;

enum : uint8_t { tcWydruk = 0, tcExcel = 1, tcPlikTekstowy = 2, tcArkuszOO = 3 };

// Adds every value the window offers to dane and the columns it wants to kolumny.
using TTRVDefiniujKolumnyTabeli =
    std::function<void(TTRVListaDanychKolumnyTabeli* dane, TTRVListaKolumnTabeli* kolumny, uint8_t cel)>;
// Positions the window's data on row wiersz (0..rows-1).
using TTRVPozycjonujWierszTabeli = std::function<void(int wiersz, TDmTRVWydrukTabeli* wydruk)>;
// Fills the out-parameter that suits the value's kind for the current row.
using TTRVWartoscKolumnyTabeli = std::function<void(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst, int& liczba,
                                                    Extended& wartosc, TDateTime& data)>;
// Binds a value to the window's source once before output (fills Pole).
using TTRVPowiazKolumneTabeli = std::function<void(TTRVDaneKolumnyTabeli* dane)>;

// A cancelled or impossible output ends with the silent abort.
void DrukujTabele(TDmTRVWDWykazy* wykazy, const AnsiString& tytul1, const AnsiString& tytul2, uint8_t cel,
                  int liczbaWierszy, TTRVDefiniujKolumnyTabeli definiujKolumny,
                  TTRVPozycjonujWierszTabeli pozycjonujWiersz, TTRVWartoscKolumnyTabeli wartoscKolumny,
                  TTRVPowiazKolumneTabeli powiazKolumne = nullptr);

// The pages of a printout by the table template "Raporty/RZobNal.q7p": on a
// graphic page the four bands' columns fitted to its width; ilosc records
// (at least one) of linie; "Firma" and "Tytul" heading the first page and
// "Strona" with "STRONA n" closing every one. Answers what the footer's
// count answers.
int DrukujStronyWgSzablonuTabeli(TMPrintDocument* dokument, TMPrintBand* firma, TMPrintBand* tytul,
                                 TMPrintBand* linie, TMPrintBand* strona, int ilosc);

class TDmTRVWydrukTabeli : public TDmTRVWDBase {
public:
  TDmTRVWydrukTabeli(TComponent* owner, TDmTRVWDWykazy* wykazy, const AnsiString& tytul1, const AnsiString& tytul2,
                     uint8_t cel, int liczbaWierszy, TTRVDefiniujKolumnyTabeli definiujKolumny,
                     TTRVPozycjonujWierszTabeli pozycjonujWiersz, TTRVWartoscKolumnyTabeli wartoscKolumny,
                     TTRVPowiazKolumneTabeli powiazKolumne);
  ~TDmTRVWydrukTabeli() override;

  // Steps 3 to 7 of DrukujTabele: columns, binding, output by target.
  void Wykonaj();

  // Asks the window for its columns; aborts silently when none remains.
  void PrzygotujKolumny();
  // Lays the columns out on the table band.
  void BudujTabele();
  // Reads the firm, title and page bands of the template.
  void WczytajSzablon();
  int BudujDokument(TMPrintDocument* dokument, TFmTRVProgress* postep);
  void BFirmaPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BTytulPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BStronaModification(TMPrintBand* Sender, TMPrintPage* strona);
  void BTabelaPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  // One value at the current row as the target shows it.
  AnsiString TekstWartosci(TTRVDaneKolumnyTabeli* dane);

  void OtworzPlikEksportu();
  void ZapiszPlikEksportu();
  // The program that opens the office-suite file: the person's stored
  // choice, the installation's, else (after "Nie znaleziono arkusza
  // kalkulacyjnego OpenOffice!") the desktop's handler when the person takes
  // it, or a program they point to; the choice is kept in their settings.
  AnsiString ZnajdzArkuszOO();
  // Starts program with the file as its one argument.
  void OtworzWArkuszu(const AnsiString& program);

  // The file of the template bands, in the programs' folder.
  static AnsiString SciezkaSzablonu();

  TMPrintBand* BFirma;
  TMPrintBand* BTytul;
  TMPrintBand* BTabela;
  TMPrintBand* BStrona;
  TSaveDialog* SaveDlg;
  TMFile* ExpFile;
  // The file being written: ExpFile for the office suite, else the
  // temporary file beside the chosen name.
  TMFile* Plik = nullptr;
  std::unique_ptr<TMTempFile> PlikTymczasowy;
  std::unique_ptr<TMFile> ZapisTymczasowy;
  TOpenDialog* GdzieOODlg;

  TDmTRVWDWykazy* Wykazy;
  TTRVDefiniujKolumnyTabeli DefiniujKolumny;
  TTRVPozycjonujWierszTabeli PozycjonujWiersz;
  TTRVWartoscKolumnyTabeli WartoscKolumny;
  TTRVPowiazKolumneTabeli PowiazKolumne;
  TTRVListaDanychKolumnyTabeli DaneKolumn;
  TTRVListaKolumnTabeli KolumnyWybrane;
  TTRVListaKolumnTabeli Kolumny;
  AnsiString Tytul1;
  AnsiString Tytul2;
  uint8_t Cel;
  int LiczbaWierszy;

private:
  bool CzyPlikTekstowy() const { return Cel == tcExcel || Cel == tcPlikTekstowy || Cel == tcArkuszOO; }
  bool CzyArkusz() const { return Cel == tcExcel || Cel == tcArkuszOO; }
  AnsiString Param(int numer);
  void UstawPole(TMPrintBand* band, const char* pole, const AnsiString& tekst);

  TMPrintStyle* SNaglowek = nullptr;
  TMPrintStyle* SRekord = nullptr;
  TMPrintStyle* SSumy = nullptr;
  TMPrintRow* RRamka1 = nullptr;
  TMPrintRow* RNaglowek = nullptr;
  TMPrintRow* RRamka2 = nullptr;
  TMPrintRow* RLinia0 = nullptr;
  TMPrintRow* RLinia1 = nullptr;
  TMPrintRow* RBrakDanych = nullptr;
  TMPrintRow* RRamka3 = nullptr;
  TMPrintRow* RSuma = nullptr;
};
