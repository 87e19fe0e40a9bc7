#pragma once
// TFmTRVPorownanieEDI: the goods identification of an imported EDI file. Each
// grid row shows a line of the file above the data of the goods item it is
// linked to; the user chooses the lines pulled onto the schedule entry.
#include "controls/Ucstgrid.h"
#include "controls/Msection.h"
#include "framework/Ftrvwddg.h"
#include "qx7tools/Velcont.h"

#include <functional>

class TDmTRVElement;
class TDmTRVListaKodowWazonych;
class TDmTRVListaTowarow;
class TDmTRVTowar;
class TDmTRVWDWykazy;
class TFmTRVProgress;
class TImageList;
class TLabel;
class TMCustomDataSet;
class TMDataSet;
class TMenuItem;
class TMHeader;
class TMTextGrid;
class TPanel;
class TPopupMenu;
class TSpeedButton;
class TStringList;
class TTRVImportLiniiEDI;

class TFmTRVPorownanieEDI : public TFmTRVWDDlgBase {
public:
  // Nothing is owned but the window's own parts.
  TFmTRVPorownanieEDI(TComponent* owner, TDmTRVWDWykazy* wykazy, TTRVImportLiniiEDI* edi, TMCustomDataSet* linie,
                      TVelSetOfIntegers* wybrane, const AnsiString& plik);
  ~TFmTRVPorownanieEDI() override;

  // Sorts every line into its state and shows the counters.
  void SprawdzPozycje();
  // Chooses every line linked to an active goods item.
  void ZaznaczWszystkie();
  // A line linked to an active goods item (the only lines that can be chosen).
  bool CzyMoznaWybrac(int linia) const;
  void OdznaczWszystkie();
  // Lines of active goods change between chosen and not; others go out.
  void OdwrocZaznaczenie();

  // ---- actions on the lines (the speed buttons' handlers)
  // Right 11.
  bool CzyMoznaPrzywracac() const;
  // Not while the head office manages goods; else right 12 or 78.
  bool CzyMoznaZakladac() const;
  void SbWyborClick(TObject* Sender);
  void SbPrzywrocClick(TObject* Sender);
  void SbKartaNowyClick(TObject* Sender);
  void SbUsunPowiazanieClick(TObject* Sender);
  void SbAutomatClick(TObject* Sender);
  void SbPrzywrocWszystkieClick(TObject* Sender);
  void SbNoweWszystkieClick(TObject* Sender);
  void SbUsunWszystkieClick(TObject* Sender);
  // The restore of every deleted item (worker thread) and one tick of the
  // creation of goods for the unlinked lines (GUI thread).
  void KrokPrzywracaniaTowarow(TFmTRVProgress* okno);
  void KrokZakladaniaTowarow(TFmTRVProgress* okno, bool& zakonczono);

  // ---- new goods from the lines
  void PrzygotujZakladanie();
  void ZwolnijZakladanie();
  // The new goods id, -1 when no item was saved; a saved one joins Wybrane.
  int ZalozTowarDlaPozycji(int pozycja);
  void WczytajAsortymenty();
  void WczytajJednostki();
  // The cached id of a name (trimmed, any letter case); -1 with a message.
  int ZnajdzAsortyment(const AnsiString& nazwa);
  int ZnajdzJednostke(const AnsiString& nazwa);
  void ZapamietajAsortyment(int id, const AnsiString& nazwa);
  void ZapamietajJednostke(int id, const AnsiString& nazwa);
  // The hooks of NowyTowar.
  void PrzedNowymAsortymentem(TDmTRVTowar* towar, TDmTRVElement* asortyment);
  void PoNowymAsortymencie(TDmTRVTowar* towar, TDmTRVElement* asortyment);
  void PrzedNowaJednostka(TDmTRVTowar* towar, TDmTRVElement* jednostka);
  void PoNowejJednostce(TDmTRVTowar* towar, TDmTRVElement* jednostka);

  // ---- commands and search
  enum TTrybSzukania { tsBrak, tsBrakPowiazania, tsTowarUsuniety, tsRozneStawki, tsNazwa };
  // kierunek 0 from the first line, above 0 forwards, below 0 backwards.
  void SzukajBrakuPowiazania(int kierunek);
  void SzukajTowaruUsunietego(int kierunek);
  void SzukajRoznejStawki(int kierunek);
  void SzukajWgNazwy(int kierunek);
  void GrLinieKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void MISzukajBrakPowiazaniaClick(TObject* Sender);
  void MISzukajTowarUsunietyClick(TObject* Sender);
  void MISzukajRozneStawkiClick(TObject* Sender);

  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void GrLinieGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrLinieGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor, bool Highlighted);
  void GrLinieGetImages(TMCustomGrid* Sender, int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask,
                        bool Highlighted);
  void GrLinieGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void GrLinieGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrLinieGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrLinieButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrLinieGetEditedLine(TMCustomGrid* Sender, int ACol, int ARow, int& Limit);
  void GrLinieSelectCell(TObject* Sender);
  void HdLinieSectionClick(TMMaster* Sender, TMSection* Section, TMouseButton Button, TShiftState Shift);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  TVelSetOfIntegers Niepowiazane{100};
  TVelSetOfIntegers PowiazaneZUsunietymi{100};
  TVelSetOfIntegers InneStawki{100};
  TVelSetOfIntegers* Wybrane;
  bool UkryjCeny = false;
  TDmTRVWDWykazy* Wykazy;
  TTRVImportLiniiEDI* Edi;
  TMCustomDataSet* Linie;
  AnsiString Plik;

  TPanel* PanLinie = nullptr;
  TMHeader* HdLinie = nullptr;
  TMTextGrid* GrLinie = nullptr;
  TPanel* PanPrzyciski = nullptr;
  TLabel* LblNiepowiazanych = nullptr;
  TPanel* PanNiepowiazanych = nullptr;
  TLabel* LblUsunietych = nullptr;
  TPanel* PanUsunietych = nullptr;
  TLabel* LblInnychStawek = nullptr;
  TPanel* PanInnychStawek = nullptr;
  TLabel* LblWybranych = nullptr;
  TPanel* PanWybranych = nullptr;
  TLabel* LblLegenda = nullptr;
  TPanel* PanPlik = nullptr;
  TPanel* PanBaza = nullptr;
  TImageList* ImLHD = nullptr;
  TImageList* ImLStatus = nullptr;
  TSpeedButton *SbWybor = nullptr, *SbPrzywroc = nullptr, *SbKartaNowy = nullptr, *SbUsunPowiazanie = nullptr,
               *SbAutomat = nullptr, *SbPrzywrocWszystkie = nullptr, *SbNoweWszystkie = nullptr,
               *SbUsunWszystkie = nullptr;
  TLabel *LblWybor = nullptr, *LblPrzywroc = nullptr, *LblKartaNowy = nullptr, *LblUsunPowiazanie = nullptr,
         *LblAutomat = nullptr, *LblPrzywrocWszystkie = nullptr, *LblNoweWszystkie = nullptr,
         *LblUsunWszystkie = nullptr;
  TPopupMenu* PopMenSzukaj = nullptr;
  TMenuItem *MISzukajBrakPowiazania = nullptr, *MISzukajTowarUsuniety = nullptr, *MISzukajRozneStawki = nullptr;

  // The pick list of F5, made on the first pick.
  TDmTRVListaTowarow* ListaTowarowDoWyboru = nullptr;
  // The creation helpers (PrzygotujZakladanie).
  TStringList* Kody = nullptr;
  TDmTRVListaKodowWazonych* ListaKodowWazonych = nullptr;
  TDmTRVTowar* NowyTowar = nullptr;
  int LicznikZakladania = 0;
  // The cards the run created so far.
  int IleZalozonych = 0;
  AnsiString NieznanyAsortyment;
  AnsiString NieznanaJednostka;
  // The alias caches: Id and Alias.
  TMDataSet* DSAsortymenty = nullptr;
  TMDataSet* DSJM = nullptr;

  TTrybSzukania TrybSzukania = tsBrak;
  AnsiString SzukanyTekst;
  bool OdPoczatku = false;
  bool WPliku = true;
  bool WBazie = true;

private:
  int BiezacaLinia() const;
  int IloscLinii() const;
  void UstawTowarLinii(int linia, int towId);
  void PoAkcji(int linia);
  void PoAkcjiGrupowej();
  void SzukajWZbiorze(const TVelSetOfIntegers& zbior, int kierunek, const char* komunikat);
  int ZnajdzWCache(TMDataSet* cache, AnsiString& nieznana, const AnsiString& nazwa);
  void ZapamietajWCache(TMDataSet* cache, AnsiString& nieznana, int id, const AnsiString& nazwa);
  bool Uprawnienie(int nr) const;
  // OK and Anuluj, else the base.
  bool PrzyciskZamkniecia(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony);
  // The count, the check column and the state after a change of the choice.
  void PoZmianieWyboru();
  void ZbudujPrzyciski();
  // The linked goods id of a line, -1 for none.
  int TowarLinii(int linia) const;
  AnsiString NazwaSekcji(int kolumna) const;
  void PokazLiczniki();
  bool ZamykanieOK = false;
};

// The identification of the lines of an EDI import (settings key
// "Okna\PorownanieEDI"): true when the lines now in wybrane are to be pulled.
// edi is the import the lines belong to. The links set in the window stay.
bool IdentyfikujTowaryEDI(TDmTRVWDWykazy* wykazy, TTRVImportLiniiEDI* edi, TMCustomDataSet* linie,
                          TVelSetOfIntegers* wybrane, const AnsiString& plik);
