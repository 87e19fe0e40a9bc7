#pragma once
// TTRVUstawieniaTypowDokEDI: the per-type EDI settings stored in the
// configuration "TypyDokEDI": for every EDI type its automatic-export flag
// ("<code>_AutoEksportEDI", not for the price-schedule types) and the type
// an imported file of it is placed on ("<code>_ImportEDIJako").
#include "framework/Dtrvwdbs.h"
#include "framework/Utrvvat.h"
#include "vcl/core/SysUtils.h"

#include <cstdint>
#include <functional>
#include <vector>

class TDmTRVWDWykazy;
class TFmTRVProgress;
class TDmTRVDokument;
class TDmTRVHarmWpis;
class TDmTRVListaKodowWazonych;
class TKMQuery;
class TMCustomDataSet;
class TTRVImportLiniiEDI;
struct TTRVPozycjaEDI;
struct TTRVTowarEDI;
class TMConfig;
class TMDataSet;
class TMField;
class TMFile;
class TOpenDialog;
class TSaveDialog;
class TStringList;
class TTRVSterownik;
class TVelListOfIntegers;
class TVelSetOfIntegers;

class TTRVUstawieniaTypowDokEDI {
public:
  // The 72 parameters with their defaults: flag "0", import type the code of
  // TypEDIDlaImportu.
  TTRVUstawieniaTypowDokEDI();
  ~TTRVUstawieniaTypowDokEDI();
  TTRVUstawieniaTypowDokEDI(const TTRVUstawieniaTypowDokEDI&) = delete;
  TTRVUstawieniaTypowDokEDI& operator=(const TTRVUstawieniaTypowDokEDI&) = delete;

  // The stored values replace those of the parameters of the same name;
  // stored names the set lacks are ignored. Database errors pass on.
  void Wczytaj(TDmTRVWDWykazy* wykazy);
  // The type a file of typ is placed on: the stored "<code>_ImportEDIJako"
  // read as a code (FW when unknown or empty), FW_KOR taken as FW; typ
  // itself when the set has no such parameter.
  std::uint8_t ImportujJako(std::uint8_t typ) const;

  // Owned.
  TMConfig* Ustawienia;
};

// One EDI driver (not owned) with its parameters of configuration 401
// (owned).
class TTRVSterownikEDI {
public:
  explicit TTRVSterownikEDI(TTRVSterownik* sterownik);
  ~TTRVSterownikEDI();
  TTRVSterownikEDI(const TTRVSterownikEDI&) = delete;
  TTRVSterownikEDI& operator=(const TTRVSterownikEDI&) = delete;

  TTRVSterownik* Sterownik;
  TMConfig* Parametry;
};

// TDmTRVEDI: one EDI export or import: the exchange files, the data sets an
// imported file is decoded into, the EDI drivers and the machine settings
// of the key "EDI".
class TDmTRVEDI : public TDmTRVWDBase {
public:
  // Create with CreateDataModule/MakeDataModule; wykazy is not owned.
  TDmTRVEDI(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVEDI() override;

  // Rebuilds the driver holders and reads Konwerter, PokazacListe, Usuwac
  // and KatalogImpFTP (each only when stored with its type), then each
  // driver's parameters stored as strings under "EDI\<code name>".
  void WczytajUstawieniaEDI();
  // A holder for every EDI driver (kind 4) with a code name.
  void PrzygotujSterowniki();
  void ZwolnijSterowniki();
  int LiczbaSterownikow() const { return static_cast<int>(sterowniki_.size()); }
  // Raises EListError outside 0 .. LiczbaSterownikow() - 1.
  TTRVSterownikEDI* GetSterownik(int i) const;
  // The holder Konwerter names by code name, else by display name; -1.
  int NumerKonwertera() const;
  // Konwerter becomes the code name of holder i ("" outside the list).
  void UstawKonwerter(int i);
  // Trimmed, one trailing backslash dropped, trimmed again.
  void UstawKatalogImpFTP(const AnsiString& katalog);

  // ---- export of a price-schedule entry
  // Without drivers ETRVWDError 2856; without the choice list a configured
  // format that names no driver gives 2855.
  void SprawdzWyborFormatu(bool pokazacListe);
  // Writes the entry file of the goods ids (EDI.exp in the EDI folder) and
  // hands it to the chosen driver, under the local-files lock. A refusal of
  // the driver, a cancelled save dialog or a stop end with the silent abort.
  void EksportujWpisHarmonogramu(TDmTRVHarmWpis* wpisZak, TDmTRVHarmWpis* wpisSp, TVelListOfIntegers* towary);
  // The steps of the export under the progress service.
  void PrzygotujEksportEDI(TFmTRVProgress* okno);
  void EksportujDokumentEDI(TFmTRVProgress* okno);
  void KonwertujEksportEDI(TFmTRVProgress* okno);
  // Called on the worker before each goods line of the entry file (index
  // from 0); empty in the program, a test presses "Przerwij" there.
  std::function<void(TFmTRVProgress* okno, int linia)> PrzedLiniaEksportu;

  // ---- the import of a file into a price-schedule entry
  // Chooses a file (WybierzPlikEDI) and hands its lines to the checks and
  // the pull (SprawdzImport); true when lines were pulled.
  bool ImportujWpisHarmonogramu(TStringList* pobrane, bool pytac, const std::function<void(TTRVImportLiniiEDI*,
                                TTRVTowarEDI*, TTRVPozycjaEDI*)>& onLinia, std::uint8_t typEDI, AnsiString& komunikat);
  // The checks of the read file against the target, the goods matching, the
  // identification window and the pull (TTRVImportLiniiEDI).
  bool SprawdzImport(std::uint8_t typEDI, TStringList* pobrane,
                     const std::function<void(TTRVImportLiniiEDI*, TTRVTowarEDI*, TTRVPozycjaEDI*)>& onLinia,
                     bool pytac, AnsiString& komunikat);
  // Under the local-files lock: the driver's choice list, the choice
  // window, the currency form of the file's currency and the reading of the
  // chosen file; true when a file was read.
  bool WybierzPlikEDI(std::uint8_t typEDI);
  // The chosen driver, EdiLista.imp and Edi.imp in the EDI folder (an old
  // choice list deleted).
  void UstawPlikiImportu();
  // Takes the chosen driver and its parameters and returns the EDI folder,
  // made when missing (a beep and a silent abort when it cannot be).
  AnsiString UstawSterownikIKatalog();
  // Progress step: the driver writes the choice list.
  void UtworzListeWyboruEDI(TFmTRVProgress* okno);
  // Reads PlikListy into DSLista (sorted by name), the open dialog's
  // filter and folder and the WskazPlik mark.
  void WczytajListeWyboruEDI();
  // Moves the files, each after a question, into "Usuniete" beside them;
  // only files inside the EDI folder, the list's folder or the FTP folder.
  // True when at least one was moved.
  bool UsunPlikiEDI(TStringList* pliki);
  // The identification window; by default IdentyfikujTowaryEDI.
  std::function<bool(TDmTRVWDWykazy*, TTRVImportLiniiEDI*, TMCustomDataSet*, TVelSetOfIntegers*, const AnsiString&)>
      OnIdentyfikuj;

  // ---- reading an import file
  // The chosen driver converts the chosen file (OpenDlg's file name) into
  // PlikImp, which is then read (WczytajPlikImportuEDI).
  void WczytajDokumentEDI(TFmTRVProgress* okno);
  // Reads PlikImp into the header members, CfgParametry, DSLinie (decoded)
  // and DSPartie (sorted by line and lot). A header key that is no valid
  // name raises the control library's error; a stop the silent abort.
  void WczytajPlikImportuEDI(TFmTRVProgress* okno);
  // The fields of DSLinie that the decoding writes, found once for a file.
  struct TPolaLiniiPliku;
  // Decodes the Linia text of the current DSLinie record into its fields.
  void DekodujLinieEDI(TDmTRVListaKodowWazonych* kody, const TPolaLiniiPliku& pola);

  // ---- the parsers of the exchange file; each answers false instead of raising
  // The trimmed text between "<pole>{" and the next "}".
  bool WartoscPolaEDI(AnsiString& wartosc, const AnsiString& pole, const AnsiString& rekord) const;
  // Day, month and year separated by blanks or any of "-_=+.,/\|".
  bool DataZEDI(TDateTime& data, const AnsiString& tekst) const;
  // The reason a file refuses a date field that is not a date.
  static AnsiString NieczytelnaDataEDI(const AnsiString& pole, const AnsiString& tekst);
  // "zw" gives -1; else percent in 0..100.
  bool StawkaVatZEDI(StawkaVat& stawka, const AnsiString& tekst) const;
  // A number with 3 decimals; negative only with ujemne.
  bool LiczbaZEDI(Extended& wartosc, const AnsiString& tekst, bool ujemne) const;
  // "n" (net) or "b" (gross) and a number read with miejsc (2..5) decimals.
  bool CenaZEDI(Extended& wartosc, bool& brutto, int miejsc, const AnsiString& tekst) const;
  // Level 1..7 of "Det" .. "Fifo"; an unknown name leaves poziom.
  bool PoziomCenZNazwy(int& poziom, const AnsiString& nazwa) const;
  // One "Partia" record appended to DSPartie; false (nothing added) without
  // a valid IdxLinii, IdxPartii and Ilosc, or with a date (DataWazn, Data)
  // whose text is not empty and not a date: then nieczytelne, when given,
  // names the field and its text.
  bool WczytajPartieEDI(const AnsiString& rekord, AnsiString* nieczytelne = nullptr);

  TDmTRVWDWykazy* Wykazy;
  TMFile* PlikImp;
  TMFile* PlikExp;
  TMFile* PlikListy;
  TMDataSet* DSLista;
  TMDataSet* DSLinie;
  TMDataSet* DSPartie;
  TKMQuery* QCenyMag;
  TKMQuery* QIndeks1;
  TMConfig* CfgParametry;
  TOpenDialog* OpenDlg;
  TSaveDialog* SaveDlg;
  // Working storage of the procedures.
  TVelSetOfIntegers* Idy;
  TStringList* Lista;

  // The machine settings.
  AnsiString Konwerter;
  bool PokazacListe = false;
  std::uint8_t Usuwac = 0;
  AnsiString KatalogImpFTP;

  // The running operation: its driver, the driver's answers before the
  // export and what is exported (none owned).
  TTRVSterownikEDI* Sterownik = nullptr;
  bool EksportDozwolony = false;
  bool PokazDialog = false;
  TDmTRVDokument* Dokument = nullptr;
  TDmTRVHarmWpis* WpisZak = nullptr;
  TDmTRVHarmWpis* WpisSp = nullptr;
  TVelListOfIntegers* Towary = nullptr;
  // The driver's choice list lets the user point at a file himself.
  bool WskazPlik = false;
  // The header of the file read.
  AnsiString Data, DataRealizacji, NrDok, DotyczyDok, TypDok, PoziomCen, NIPWystawcy, NazwaWystawcy, NazwaOdbiorcy,
      Magazyn;
  int NrWystawcyWSieciSklepow = -1;
  bool IndeksCentralny = false;
  // Whether the file's purchase prices, values and sale prices are gross.
  bool CenyBrutto = false;
  bool WartosciBrutto = false;
  bool CenySpBrutto = true;

  // The chosen driver's parameters (of the holder).
  TMConfig* ParametrySterownika = nullptr;

private:
  std::vector<TTRVSterownikEDI*> sterowniki_;
};

// Gives the price-change schedule entry form its EDI export and import
// (TTRVEDIHarmonogramu).
void ZainstalujEDIHarmonogramu();
