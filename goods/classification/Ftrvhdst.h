#pragma once
// TFmTRVHistoriaDostaw: the delivery history of one goods item, the
// receiving lines of the last days (setting 40, never before the latest
// opening balance) with the supplier, the settling invoice, the quantity,
// what is taken to be still in stock and the prices; sorted by a header
// click. PokazHistorieDostaw gathers it under the progress window and shows it.
#include "framework/Ftrvwddg.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>

class TDmTRVPozycjeDok;
class TDmTRVTowar;
class TDmTRVWDWykazy;
class TFmTRVProgress;
class TKMQuery;
class TMCustomDataSet;
class TMDataGrid;
class TMField;
class TMHeader;
class TMSection;
class TPanel;

class TFmTRVHistoriaDostaw : public TFmTRVWDDlgBase {
public:
  TFmTRVHistoriaDostaw(TComponent* owner, TDmTRVTowar* towar);
  ~TFmTRVHistoriaDostaw() override;

  // "Powrot" closes with Cancel; "OK" (F2) clicks "Powrot".
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // A left click sorts by the section's Param.
  void HdHistoriaSectionClick(TMSection* Section, TMouseButton Button);

  // The progress step (worker thread): the lines and their "Pozostalo".
  void ZbierzDane(TFmTRVProgress* postep);
  // Column 0..7 (clamped); the same column again reverses the order.
  void Sortuj(int kolumna);
  // Sets the display handlers of the row fields (after the lines are open).
  void UstawObslugePol();

  // The signed quantity of the current row: kind 4 minus the net quantity,
  // kind 7 minus IloscMinus, any other the net quantity.
  Extended IloscZeZnakiem();

  TPanel* PanTowar = nullptr;
  TPanel* PanHistoria = nullptr;
  TMHeader* HdHistoria = nullptr;
  TMDataGrid* GrHistoria = nullptr;

  TDmTRVTowar* Towar;
  TDmTRVPozycjeDok* PozycjeDok = nullptr;
  bool CenyBrutto = false;
  TDateTime DataPoczatkowa = 0;
  std::uint8_t KolumnaSortowania = 0;
  bool SortowanieOdwrotne = true;

private:
  TDmTRVWDWykazy* GetWykazy();
  int WyznaczDatePoczatkowa();
  void PrzygotujSQLHistorii(TDmTRVPozycjeDok* pozycje, TKMQuery* query);
  void KluczSortowania(TMCustomDataSet* Sender);
  void PorownajWiersze(TMCustomDataSet* Sender, unsigned char& Result);
  // The key of the current row.
  struct TKlucz {
    TDateTime Data = 0;
    int KolejnyWDniu = 0;
    AnsiString Tekst;
    Extended Wartosc = 0;
  };
  TKlucz Klucz();

  void DataGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void CenaPoRabGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void IloscPlusGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void PozostaloGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void CenaDetGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  TMField* PoleSortowania = nullptr;
  TMField* PoleData = nullptr;
  TMField* PoleKolejnyWDniu = nullptr;
  TMField* PolePozostalo = nullptr;
  TKlucz KluczWzorca;
};

// Gathers the item's delivery history under the progress window and shows
// it modally; a stop or a failure of the gathering shows nothing.
void PokazHistorieDostaw(TDmTRVTowar* towar);
