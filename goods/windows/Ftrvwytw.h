#pragma once
// TFmTRVWykazTowarow: the window of the goods list: the goods columns (only
// "Nazwa", "Skrot" and "Kod" shown at first) whose visible sections decide
// what the goods buffer computes, the caption with the context and the
// summed warehouses, the refresh of the buffer and the list on the progress
// worker keeping the current item through the buffer, the cell colours and
// the search columns; the filter panels above the grid and the assortment
// tree beside it, whose moves set the assortment filter after a pause.
#include "framework/Ftrvwyk1.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <functional>
#include <vector>

class TCheckBox;
class TComboBox;
class TDmTRVKontrahent;
class TDmTRVListaArtykulow;
class TDmTRVListaAsortymentow;
class TDmTRVListaKontrahentow;
class TDmTRVListaTowarow;
class TEdit;
class TFmTRVDrzewkoAsortymentow;
class TImageList;
class TLabel;
class TMStatusButton;
class TSpeedButton;
class TSplitter;
class TTimer;
class TTRVStawkiVat;
class TDmTRVWDWykazy;

// Prints the label of a goods item from the goods window through the
// context's label set (systemowa: the system label, else the special one);
// installed by the labels at program start, nothing without it.
using TTRVDrukEtykietyZWykazuTowarow = std::function<void(TDmTRVWDWykazy* wykazy, int towId, bool systemowa)>;
extern TTRVDrukEtykietyZWykazuTowarow DrukujEtykieteZWykazuTowarow;

class TFmTRVWykazTowarow : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazTowarow(TComponent* owner, std::uint8_t tryb, TDmTRVListaTowarow* lista);
  ~TFmTRVWykazTowarow() override;

  TDmTRVListaTowarow* GetListaTowarow();
  // The goods list's article list, else the window's own (made on first use).
  TDmTRVListaArtykulow* GetListeArtykulow();

  // ---- own operations (a derived window may answer its own)
  // Where the filter rows end (x in the filter panels).
  virtual int GetPrawaKrawedzFiltrow();
  // The assortment field keeps its width; the article panel too.
  virtual bool CzyFiltrAsortymentuStaly() { return false; }
  virtual bool CzyPanelArtykuluStaly() { return false; }

  // ---- the side tree
  // Shows or frees the tree by DrzewkoZLewej and lays out the assortment row.
  void UstawDrzewko();
  void PoZmianieAsortymentuDrzewka(TFmTRVDrzewkoAsortymentow* drzewko, bool zNawigacji);
  void OdswiezNaZyczenieDrzewka(TFmTRVDrzewkoAsortymentow* drzewko);
  void PodajPrzyciskSzczegolow(TFmTRVDrzewkoAsortymentow* drzewko, TMStatusButton*& przycisk);
  // Applies a pending tree change: 700 ms after the last move, at the next
  // tick after Enter or a click, at once when the tree has no focus.
  void TmZmianaAsTimer(TObject* Sender);
  bool CzyAktywny() override;
  void PrzywrocFokus() override;
  void ZapamietajFokus() override;
  void Odswiez(bool pozycjonuj) override;
  // ---- the filter panels (FtrvwytwFiltry.cpp)
  // Each filter in its control, under the busy guard.
  void DaneDoKontrolki(TControl* kontrolka) override;
  // A changed filter control into the list: a refresh only on a real change.
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void SbFiltrGrupaClick(TObject* Sender);
  void SbFiltrBezGrupyClick(TObject* Sender);
  void SbFiltrArtykulClick(TObject* Sender);
  void SbFiltrBezArtykuluClick(TObject* Sender);
  void SbFiltrAsortymentClick(TObject* Sender);
  void SbFiltrTpTClick(TObject* Sender);
  void SbFiltrProducentClick(TObject* Sender);
  void SbFiltrBezProducentaClick(TObject* Sender);

  // ---- the command bar (FtrvwytwPolecenia.cpp)
  void UstawSkrotyPrzyciskow() override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  // Up and Down stay in the goods grid and the tree.
  void CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod) override;
  // Goods are added, cloned, deleted and restored only without a supplier or producer filter.
  bool CzyDodawanie() override { return CzyBezFiltraDostawcyIProducenta(); }
  bool CzyKlonowanie() override { return CzyBezFiltraDostawcyIProducenta(); }
  bool CzyUsuwanie() override { return CzyBezFiltraDostawcyIProducenta(); }
  bool CzyPrzywracanie() override { return CzyBezFiltraDostawcyIProducenta(); }
  bool CzyMoznaDodac() override;
  bool CzyMoznaUsunac() override;
  bool CzyMoznaPrzywrocic() override;
  // Asked first; at a head office the shops' stock of a central item may stop it.
  bool Usun() override;
  bool Przywroc() override;
  bool CzyKontekst() override { return true; }
  bool EdytujKontekst() override;
  bool EdytujKontekstPKWiU();
  bool CzyPrawoEdycjiTowarow();
  // Mark-many mode of a list for group actions.
  bool CzyWykonanieDlaZaznaczonych();

  void Inicjuj(bool odswiez) override;
  // "Porownanie" (the comparison across shops) shows only at a chain's head
  // office in a goods window that is not the comparison itself.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // The window's own values under "Wykazy\Towary": the tree's side, and with
  // setting 54 the goods types and kinds, the status, the central goods and
  // the tills' visibility (written always, read only with setting 54).
  void WczytajUstawieniaDod(AnsiString klucz) override;
  void ZapiszUstawieniaDod(AnsiString klucz) override;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Towary"; }
  // 5 goods, 6 packages, 7 services and PrePaid; the overlay 0 marks an
  // inactive item.
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  // What the caption says after its first words: the context, the count and the summed warehouses.
  AnsiString KontekstTytulu();
  bool PoZmianieKolumn() override;
  void OdswiezZPozycjonowaniem(TFmTRVProgress* postep) override;
  void PrzedOdswiezeniem(int k1, int k2) override;
  int GetPozycjePoczatkowa() override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
  // None: the search skips no characters.
  const TZnakiPomijane* ZnakiPomijane() override { return nullptr; }
  void KoloryKomorki(int kol, int wiersz, TColor& tlo, TColor& tekst, bool podswietlony) override;

private:
  // The article filter picked from the article list (busy meanwhile); false
  // when the pick is cancelled.
  bool WybierzArtykulFiltru();
  // The busy guard of the window for one action, released on every way out.
  class TZajety {
  public:
    explicit TZajety(TFmTRVWykazTowarow* okno) : okno_(okno) { okno_->Zajmij(true, 0); }
    ~TZajety() { okno_->Zwolnij(0); }
    TZajety(const TZajety&) = delete;
    TZajety& operator=(const TZajety&) = delete;

  private:
    TFmTRVWykazTowarow* okno_;
  };

  void ZbudujFiltry();
  void DodajPrzyciski();
  // The status of each item of CbFiltrStatusy (by setting 4).
  const std::vector<std::uint8_t>& StatusyFiltru();
  // Setting 59: articles.
  bool CzyArtykuly();
  // The category/parameter filter holds conditions or categories.
  bool CzyFiltrGrupyNiepusty();
  bool CzyMaPodasortymenty(int asId);
  bool CzyPrawo(int prawo);
  bool CzyCentralaZarzadzaTowarami();
  // The side tree's grid is the active control.
  bool CzyDrzewkoAktywne();
  // Browse mode of a plain goods list with a label set.
  bool CzyTrybEtykiet();
  bool CzyBezFiltraDostawcyIProducenta();
  // The values read from the window's open key.
  void CzytajUstawienia(TRegistry& rejestr);

public:
  // ---- form
  TLabel* LblFiltrTpTKlawisz = nullptr;
  TLabel* LblFiltrTpT = nullptr;
  TEdit* EdFiltrTpT = nullptr;
  TSpeedButton* SbFiltrTpT = nullptr;
  TLabel* LblCentralneKlawisz = nullptr;
  TCheckBox* CbCentralne = nullptr;
  TLabel* LblStawkaKlawisz = nullptr;
  TLabel* LblStawka = nullptr;
  TComboBox* CbStawka = nullptr;
  TLabel* LblUkrycNaKasachKlawisz = nullptr;
  TLabel* LblUkrycNaKasach = nullptr;
  TComboBox* CbUkrycNaKasach = nullptr;
  TLabel* LblFiltrStatusyKlawisz = nullptr;
  TLabel* LblFiltrStatusy = nullptr;
  TComboBox* CbFiltrStatusy = nullptr;
  TPanel* PanArtykul = nullptr;
  TLabel* LblFiltrArtykulKlawisz = nullptr;
  TLabel* LblFiltrArtykul = nullptr;
  TEdit* EdFiltrArtykul = nullptr;
  TSpeedButton* SbFiltrArtykul = nullptr;
  TSpeedButton* SbFiltrBezArtykulu = nullptr;
  TPanel* PanGrupa = nullptr;
  TLabel* LblFiltrGrupaKlawisz = nullptr;
  TLabel* LblFiltrGrupa = nullptr;
  TEdit* EdFiltrGrupa = nullptr;
  TSpeedButton* SbFiltrGrupa = nullptr;
  TSpeedButton* SbFiltrBezGrupy = nullptr;
  TPanel* PanProducent = nullptr;
  TLabel* LblFiltrProducentKlawisz = nullptr;
  TLabel* LblFiltrProducent = nullptr;
  TEdit* EdFiltrProducent = nullptr;
  TSpeedButton* SbFiltrProducent = nullptr;
  TSpeedButton* SbFiltrBezProducenta = nullptr;
  TPanel* PanDostawca = nullptr;
  TLabel* LblDostawcaKlawisz = nullptr;
  TComboBox* CbDostawca = nullptr;
  TPanel* StDostawca = nullptr;
  TPanel* PanAsortyment = nullptr;
  TLabel* LblFiltrAsortymentKlawisz = nullptr;
  TLabel* LblFiltrAsortyment = nullptr;
  TEdit* EdFiltrAsortyment = nullptr;
  TSpeedButton* SbFiltrAsortyment = nullptr;
  TLabel* LblBezPodasortymentowKlawisz = nullptr;
  TCheckBox* CbBezPodasortymentow = nullptr;
  TPanel* PanAsortymenty = nullptr;
  TSplitter* Splitter = nullptr;
  TImageList* ImLKasuj = nullptr;
  TTimer* TmZmianaAs = nullptr;

  // ---- members
  // Supplier choices: 0 none (no panel), 1 single installation, 2 chain shop, 3 head office.
  std::uint8_t WariantFiltruDostawcy = 0;
  // The assortment tree is shown at the left of the grid.
  bool DrzewkoZLewej = true;
  TFmTRVDrzewkoAsortymentow* Drzewko = nullptr;
  TDmTRVListaAsortymentow* ListaDrzewka = nullptr;
  TDmTRVListaAsortymentow* ListaWyboruAsortymentu = nullptr;
  TDmTRVListaKontrahentow* ListaProducentow = nullptr;
  TDmTRVListaArtykulow* ListaArtykulowOkna = nullptr;
  TDmTRVKontrahent* Producent = nullptr;
  TTRVStawkiVat* StawkiVat = nullptr;
  int StanKasujGrupy = -1, StanKasujProducenta = -1, StanKasujArtykulu = -1;
  // A pending tree change (below 0.1: none) and the last one made by Enter or a click.
  // Moments on the steady clock (SteadyMs); 0: no change waits.
  std::int64_t CzasZmianyAsortymentu = 0;
  std::int64_t CzasWskazaniaAsortymentu = 0;
  int NowyAsortyment = -1;
  bool NowyBezPodasortymentow = false;
  // The goods-type drop-down's state between its openings.
  struct {
    bool Zwiniete = false;
    int GornyWiersz = -1;
    int BiezacyWiersz = -1;
  } StanListyTypow;
  // "Lista towarów": the list may be printed and exported.
  bool GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) override;
  // Short titles of the prices, numbers for the ids, prices, rate, change
  // and stock; a column the user's rights hide prints its empty text.
  bool KolumnaWydruku(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ, std::uint8_t& wyrownanie,
                      std::uint8_t cel) override;
  // Prices gross with setting 0; services' and PrePaid's stock 0.
  void WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst, int& calkowita, long double& liczba,
                             TDateTime& data) override;
};
