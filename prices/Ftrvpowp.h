#pragma once
// TFmTRVPowtorzonePromocje: the goods of an edited promotion that other
// active promotions cover at the same time, purchase findings above and
// sales findings (four price lines a row) below, with the goods to take out
// of the edited promotion marked by the user. PokazPowtorzonePromocje runs it.
#include "controls/Ucstgrid.h"
#include "framework/Ftrvwddg.h"
#include "vcl/core/SysUtils.h"

class TLabel;
class TList;
class TMCustomGrid;
class TMHeader;
class TMMaster;
class TMSection;
class TMTextGrid;
class TPanel;
class TSplitter;
class TVelListOfIntegers;
class TVelSetOfIntegers;

// One goods of the edited entry found on another entry. A price of -1: none.
class TTRVPromocjaTowaru {
public:
  bool Zaznaczony = false;
  // The goods' row in the form's goods order, from 0.
  int Pozycja = -1;
  int TowId = -1;
  AnsiString Kod;
  AnsiString NazwaTowaru;
  // The edited entry's new prices (the purchase price of a purchase finding in CenaDet).
  Extended CenaDet = -1;
  Extended CenaDod = -1;
  Extended CenaNoc = -1;
  Extended CenaHurt = -1;
  // The other entry.
  int HarmId = -1;
  TDateTime WaznyOd = 0;
  TDateTime WaznyDo = 0;
  AnsiString Nazwa;
  Extended InnaCenaDet = -1;
  Extended InnaCenaDod = -1;
  Extended InnaCenaNoc = -1;
  Extended InnaCenaHurt = -1;
};

class TFmTRVPowtorzonePromocje : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVPowtorzonePromocje(TComponent* owner);

  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // Applies the stored layout (height, then seven widths) and fills the window.
  void Przygotuj(TVelListOfIntegers* uklad);
  // The layout to store: eight values.
  void PobierzUklad(TVelListOfIntegers* uklad);
  bool CzyTenSamCzas();
  AnsiString KolumnaZak(int kolumna);
  AnsiString KolumnaSp(int kolumna);
  void ZbierzZaznaczone();
  void ZaznaczWszystkie(bool zakup, bool wartosc);

  // Records of purchase and of sales promotions (either may be null; not owned).
  TList* ListaZak = nullptr;
  TList* ListaSp = nullptr;
  // The goods to remove from each side, filled by the closing commands (not owned).
  TVelSetOfIntegers* TowaryZak = nullptr;
  TVelSetOfIntegers* TowarySp = nullptr;
  AnsiString Sklepy;
  AnsiString NazwaPromocji;
  TDateTime ZakupOd = 0;
  TDateTime ZakupDo = 0;
  TDateTime SprzedazOd = 0;
  TDateTime SprzedazDo = 0;

  TPanel* PanGora = nullptr;
  TLabel* LblInfo1 = nullptr;
  TLabel* LblNazwaOpis = nullptr;
  TLabel* LblNazwaPromocji = nullptr;
  TPanel* PanCzasPormocji1 = nullptr;
  TLabel* LblCzas1 = nullptr;
  TLabel* LblCzasPromocjiOd1 = nullptr;
  TLabel* LblCzasPromocjiDo1 = nullptr;
  TPanel* PanCzasPromocji2 = nullptr;
  TLabel* LblCzas2 = nullptr;
  TLabel* LblCzasPromocjiOd2 = nullptr;
  TLabel* LblCzasPromocjiDo2 = nullptr;
  TPanel* PanPromocjeZak = nullptr;
  TMHeader* HPromZak = nullptr;
  TMTextGrid* GrPromZak = nullptr;
  TSplitter* Spliter = nullptr;
  TPanel* PanPromocjeSp = nullptr;
  TMHeader* HPromSp = nullptr;
  TMTextGrid* GrPromSp = nullptr;

private:
  TTRVPromocjaTowaru* Rekord(bool zakup, int wiersz);
  bool PierwszyTowaru(bool zakup, int wiersz);
  void ZaznaczTowar(bool zakup, int towId, bool wartosc);
  bool CzyZaznaczone();
  void GetText(bool zakup, int kolumna, int wiersz, AnsiString& tekst);
  void GetColors(bool zakup, int kolumna, int wiersz, TColor& tlo, TColor& pismo, bool zaznaczony);
  void GetEditStyle(bool zakup, int kolumna, int wiersz, TMEditStyle& styl, bool& edycja);
  void GetCheckState(bool zakup, int kolumna, int wiersz, bool& zaznaczony, bool& dostepny);
  void ButtonClick(bool zakup, int kolumna, int wiersz, bool& wcisniety);
  void KeyDown(bool zakup, WORD& Key, TShiftState Shift);
  void SectionResize(bool zakup, TMSection* sekcja);
  bool synchronizacja_ = false;
};

// Shows the dialog over the two lists: 1 drop the marked goods and save, 4
// drop them and go back to editing, 2 go back (also at once when neither
// list holds a row). The sets come back with the goods marked on each side.
int PokazPowtorzonePromocje(TList* zakupy, TList* sprzedaze, TVelSetOfIntegers* zakupyDoUsuniecia,
                            TVelSetOfIntegers* sprzedazeDoUsuniecia, AnsiString nazwa, TDateTime zakupOd,
                            TDateTime zakupDo, TDateTime sprzedazOd, TDateTime sprzedazDo, AnsiString sklepy);
// The order of the records: by Pozycja, then by the other entry's start.
int PorownajPromocje(void* a, void* b);
// "yyyy-mm-dd hh:nn".
AnsiString TekstDatyGodziny(TDateTime data);
// Start " - " end of the other entry.
AnsiString TekstCzasuPromocji(const TTRVPromocjaTowaru* p);
// "[HarmId] Nazwa".
AnsiString TekstWpisu(const TTRVPromocjaTowaru* p);
