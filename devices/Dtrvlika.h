#pragma once
// TDmTRVListaKas: the list of shop devices (table Kasa) made for one device
// operation (0..14). It shows the kinds and the devices whose driver can do
// the operation, keeps the operation's parameters (CfgKontekst) and, on OK,
// confirms, plans or starts the operation for the marked devices.
//
// Operations: 0 tills, 1 to 3 fiscal printers (1 without the driver's
// printer flag, 2 with it), 4 fiscal devices, 5 remote devices, 6 goods
// export, 7 automatic export, 8 sales import, 9 periodic sales import, 10
// receipt import, 11 special operations, 12 price-level change, 13
// customer-counter import.
#include "framework/Dtrvlitb.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <set>

class TDmTRVDokument;
class TDmTRVHarmonogramSerKas;
class TMConfig;
class TMField;
class TTRVSterownik;
class TVelSetOfIntegers;

class TDmTRVListaKas : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaKas(TComponent* owner, TDmTRVWDWykazy* wykazy, int operacja = 0, bool bezCache = false);
  // The list of an operation with the schedule it plans for (kept only for
  // operations 6..9, 12 and 13), the document a receipt is imported for and
  // the set that receives the picked receipts; each may be nil.
  TDmTRVListaKas(TComponent* owner, TDmTRVWDWykazy* wykazy, std::uint8_t operacja, TDmTRVHarmonogramSerKas* harmonogram,
                 TDmTRVDokument* dokument, TVelSetOfIntegers* zaznaczone);
  // The same in the order the document windows pass it.
  TDmTRVListaKas(TComponent* owner, TVelSetOfIntegers* zaznaczone, TDmTRVDokument* dokument,
                 TDmTRVHarmonogramSerKas* harmonogram, std::uint8_t operacja, TDmTRVWDWykazy* wykazy);
  ~TDmTRVListaKas() override;

  // Sets the operation, the schedule it keeps, the kinds and the
  // operation's parameters.
  void UstawOperacje(std::uint8_t operacja, TDmTRVHarmonogramSerKas* harmonogram);
  // The device kinds the operation allows (only 1..6).
  std::set<int> RodzajeDlaOperacji();
  // The time of the planned entry, each clamped into its range.
  void UstawDzienHarmonogramu(int dzien);
  void UstawGodzineHarmonogramu(int godzina);
  void UstawMinuteHarmonogramu(int minuta);
  // The edited entry's previous hour and minute; its day and whether its
  // time changed, or without an edited entry DzienTygodnia and false.
  bool PodajZmianeTerminu(int& dzien, int& godzina, int& minuta);
  // Saves the visible tag-1 parameters of CfgKontekst and the marked ids as
  // the user's defaults for the connection (operations 6, 8 and 10).
  void ZapiszKontekst(TVelSetOfIntegers* zaznaczone);

  // The device kind of the current row (1 till, 2 scale, 3 fiscal printer,
  // ...); 0 without a row.
  int GetRodzaj();

  // ---- the list framework: sorted by KasaId, NazwaMagazynu, Numer, Nazwa,
  // Typ, Stanowisko, Aktywny, PoziomCen or Rodzaj; deleting a row deactivates
  // the device, restoring reactivates it.
  bool ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone) override;
  // Turns till rows with a scale driver's code into scales once (on a
  // database without scales, unless the database blocks it), then selects.
  void PrzygotujSQL() override;
  // "[" number "] " name of the current row.
  void GetOpis(AnsiString& opis) override;
  void KopiujZElementu(TDmTRVElement* element) override;
  // The driver names, and only the rows the operation can use.
  void PoOdswiezeniu(bool pelne) override;

  // ---- column texts
  void QueryFieldsAktywnyGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsTypGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsRodzajGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsPoziomCenGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  // The operation's parameters; owned.
  TMConfig* CfgKontekst = nullptr;
  // The document a receipt is imported for, and the set of the picked or
  // imported receipts (operation 10); the caller's.
  TDmTRVDokument* Dokument = nullptr;
  TVelSetOfIntegers* Zaznaczone = nullptr;
  std::uint8_t Operacja = 0;
  std::set<int> Rodzaje{1};
  // 0 active devices only, 1 inactive only, 2 all.
  std::uint8_t FiltrAktywnych = 0;
  // The window may change FiltrAktywnych.
  bool ZmianaFiltruAktywnych = true;
  bool TylkoTegoStanowiska = false;
  // When set, OK plans a schedule entry; the caller's.
  TDmTRVHarmonogramSerKas* Harmonogram = nullptr;
  int DzienTygodnia = 0;
  int Godzina = 0;
  int Minuta = 0;
  // 0 or 1 a new entry, 2 an edited active entry, 3 an edited inactive one.
  std::uint8_t TrybWpisu = 0;
  // The edited entry's time before the edit (day < 0: no edited entry).
  int PoprzedniDzien = -1;
  int PoprzedniaGodzina = 0;
  int PoprzedniaMinuta = 0;
  TDateTime DataParagonu = 0;

private:
  // The column texts.
  void UstawTekstyPol();
  // The standard parameters and the drivers' parameters of the operation.
  void UtworzKontekst();
  void WczytajKontekst();
  void MigracjaWag();
  // Setting 363: only this workstation's devices serve the till server.
  bool TylkoSprawdzarki();
  bool CzyWierszZostaje(int rodzaj, TTRVSterownik* s, bool tegoStanowiska);
  // The receipt import of operation 10 for the first marked device.
  bool ImportParagonu(int kasaId);
};

// The registry key of the context: "SOFTWARE\QUILLON\TRVWin\Kontekst\" and
// the connection's name, escaped into one key name.
AnsiString KluczKontekstuUrzadzen(TDmTRVWDWykazy* wykazy);
// The summary of operations 7, 9, 12 and 13 for n devices; "" for others.
AnsiString TekstPodsumowaniaOperacji(std::uint8_t operacja, TMConfig* parametry, int n);
// " sekundę", " sekundy", " sekund" (minuty: the minutes) for a whole n.
AnsiString SlowoSekund(int n);
AnsiString SlowoMinut(long double n);
// The configuration number of the drivers' parameters of an operation:
// 6 -> 103, 7 -> 106, 8 -> 104, 9 -> 107, 10 -> 105, 13 -> 108; 0 for others.
int NrKonfiguracjiOperacjiUrzadzen(int operacja);

// Makes these lists and the device's description the device filter of
// document list windows.
void ZainstalujKasyWykazuDokumentow();
