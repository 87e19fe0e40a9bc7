#pragma once
// TFmTRVWykazDokumentowBase: the window of every document list. The plain
// list window over a TDmTRVListaDokumentowBase whose columns exist, carry
// titles and start visible as the list says, with a sums row under the grid,
// the three date ranges of the list kept per user, print titles, kinds and
// summaries, colour rules of the day-count columns and the caption. It never
// builds SQL: each refresh tells the list which optional columns and texts
// are visible, so that the list selects only those.
#include "documents/Dtrvlidk.h"
#include "documents/Utrvzdat.h"
#include "framework/Ftrvwyk1.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class TBevel;
class TDmTRVKontrahent;
class TDmTRVListaKontrahentow;
class TEdit;
class TImageList;
class TLabel;
class TMField;
class TMTextGrid;
class TSpeedButton;
class TTRVComboBox;
class TTRVFormyPlatnosci;

// The lists behind the warehouse and device filters of the window, which
// stock and devices install when the program starts
// (ZainstalujMagazynyWykazuDokumentow, ZainstalujKasyWykazuDokumentow).
// A new list of the user's own warehouses.
using TTRVMagazynyWykazuDokumentow = std::function<TDmTRVListaElementow*(TDmTRVWDWykazy* wykazy)>;
struct TTRVKasyWykazuDokumentow {
  // A new list of the devices of the kind (3 fiscal printers, else tills).
  std::function<TDmTRVListaElementow*(TDmTRVWDWykazy* wykazy, std::uint8_t rodzaj)> Utworz;
  // Prepares it for a pick: every device of the kind, the window may change
  // the active filter.
  std::function<void(TDmTRVListaElementow* lista, std::uint8_t rodzaj)> DoWyboru;
  // The device's description; a device that cannot be read is named "???".
  std::function<AnsiString(TDmTRVWDWykazy* wykazy, int kasaId)> Opis;
};
// Each sets its part and answers the one set before.
TTRVMagazynyWykazuDokumentow UstawMagazynyWykazuDokumentow(TTRVMagazynyWykazuDokumentow magazyny);
TTRVKasyWykazuDokumentow UstawKasyWykazuDokumentow(TTRVKasyWykazuDokumentow kasy);

// A column of a window's designed header.
struct TTRVKolumnaWykazu {
  const char* nazwa;
  const char* tytul;
  int szerokosc;
  TMAlignment wyrownanie;
  bool widoczna;
};

class TFmTRVWykazDokumentowBase : public TFmTRVWykazZwykly {
public:
  // The window over lista in mode tryb; the list stays the caller's.
  TFmTRVWykazDokumentowBase(TComponent* owner, TDmTRVListaDokumentowBase* lista, std::uint8_t tryb);
  ~TFmTRVWykazDokumentowBase() override;

  TDmTRVListaDokumentowBase* GetListaDokumentow() const;

  // The sums row under the data grid, sharing the header.
  TMTextGrid* GrSumy = nullptr;
  // Ranges of Data, DataDod and DataPom.
  TTRVZakresDat Okres{0};
  TTRVZakresDat OkresDod{1};
  TTRVZakresDat OkresPom{2};

  // ---- own virtual operations
  // Which of DoZaplaty, Zaplacono, Pozostalo exist (a non-blank title),
  // their titles, whether they start visible, and whether Zaplacono stands
  // before DoZaplaty.
  virtual void GetKolumnyZaplaty(bool& pokazDoZaplaty, bool& pokazZaplacono, bool& pokazPozostalo,
                                 AnsiString& tytulDoZaplaty, AnsiString& tytulZaplacono, AnsiString& tytulPozostalo,
                                 bool& zaplaconoPrzed, bool& aktywne);
  // Registry sections of the three ranges.
  virtual void GetSekcjaOkresu(AnsiString& sekcja) { sekcja = "Zwykle"; }
  virtual void GetSekcjaOkresuDod(AnsiString& sekcja) { sekcja = "ZwykleDod"; }
  virtual void GetSekcjaOkresuPom(AnsiString& sekcja) { sekcja = "ZwyklePom"; }
  // The main range offers the payable-until kinds.
  virtual bool CzyOkresPlatnosci() { return false; }
  // The contractor columns exist; rodzaj: the kind of contractors listed.
  virtual bool GetRodzajKontrahentow(std::uint8_t& rodzaj) {
    rodzaj = 0;
    return true;
  }
  virtual bool CzyKolumnyKasy(std::uint8_t& rodzaj);
  virtual bool CzyFiltrStanowiska(std::uint8_t& rodzaj);
  virtual bool CzyRepliki();
  virtual bool CzyFiltrDatyDod();
  virtual bool CzyFiltrDatyPom();
  virtual bool CzyFiltrOpcji();
  // Numbers of the visible optional columns (the list's Kolumny).
  virtual TTRVKolumnyDok GetKolumnyZapytania();
  // Numbers n of the visible "Tekst" + n columns (the list's Teksty).
  virtual TTRVTekstyDok GetTekstyZapytania();

  // The header has a visible section of that name.
  bool CzyKolumnaAktywna(AnsiString pole);
  // Recomputes the sums row; it disappears when no visible column has a sum.
  void OdswiezSumy(bool poOdswiezeniu);
  void GrSumyGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrSumyGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                       bool Highlighted);

  // ---- the filter panel
  // The payment forms, made and loaded on first use.
  TTRVFormyPlatnosci* GetFormyPlatnosci();
  // The payment-form combo takes the till filter's place: no till filter,
  // and the list offers the payment-form filter.
  bool CzyPokazacFormyPlatnosci();
  // The active shops for their descriptions, made on first use.
  void OtworzListeSklepow();
  // The list's shop-number text: the shop's number and name, "id = " and the
  // id of a shop that is not among the active ones, "" outside replicas.
  void OpisSklepu(TDmTRVListaDokumentowBase* lista, AnsiString& tekst, int sklepId);
  // The warehouse combo: "<wszystkie>" and the user's warehouses, once.
  void WypelnijMagazyny();
  void SbFiltrKontrahentClick(TObject* Sender);
  void SbKasujKontrahentaClick(TObject* Sender);
  void SbFiltrKasaClick(TObject* Sender);
  void SbKasujKaseClick(TObject* Sender);
  void SbOkresClick(TObject* Sender);
  void SbOkresDodClick(TObject* Sender);
  void SbOkresPomClick(TObject* Sender);
  void SbFiltrSklepyClick(TObject* Sender);
  void SbKasujSklepyClick(TObject* Sender);

  TLabel* LblFiltrMagazyn1 = nullptr;
  TLabel* LblFiltrMagazyn2 = nullptr;
  TTRVComboBox* CbFiltrMagazyn = nullptr;
  TLabel* LblFiltrAktywne1 = nullptr;
  TLabel* LblFiltrAktywne2 = nullptr;
  TTRVComboBox* CbFiltrAktywne = nullptr;
  TLabel* LblFiltrSklepy1 = nullptr;
  TLabel* LblFiltrSklepy2 = nullptr;
  TEdit* EdFiltrSklepy = nullptr;
  TSpeedButton* SbFiltrSklepy = nullptr;
  TSpeedButton* SbKasujSklepy = nullptr;
  TBevel* Bevel1 = nullptr;
  TLabel* LblFiltrKontrahent1 = nullptr;
  TLabel* LblFiltrKontrahent2 = nullptr;
  TEdit* EdFiltrKontrahent = nullptr;
  TSpeedButton* SbFiltrKontrahent = nullptr;
  TSpeedButton* SbKasujKontrahenta = nullptr;
  TLabel* LblOkres1 = nullptr;
  TLabel* LblOkres2 = nullptr;
  TEdit* EdOkres = nullptr;
  TSpeedButton* SbOkres = nullptr;
  TLabel* LblFiltrKasa1 = nullptr;
  TLabel* LblFiltrKasa2 = nullptr;
  TEdit* EdFiltrKasa = nullptr;
  TSpeedButton* SbFiltrKasa = nullptr;
  TSpeedButton* SbKasujKase = nullptr;
  TTRVComboBox* CbFiltrFormaPlat = nullptr;
  TBevel* Bevel2 = nullptr;
  TLabel* LblOkresDod1 = nullptr;
  TLabel* LblOkresDod2 = nullptr;
  TEdit* EdOkresDod = nullptr;
  TSpeedButton* SbOkresDod = nullptr;
  TLabel* LblOkresPom1 = nullptr;
  TLabel* LblOkresPom2 = nullptr;
  TEdit* EdOkresPom = nullptr;
  TSpeedButton* SbOkresPom = nullptr;
  TLabel* LblOpcja = nullptr;
  TLabel* LblOpcja2 = nullptr;
  TTRVComboBox* CbFiltrOpcja = nullptr;
  // The clear buttons' glyphs: 0 plain, 1 highlighted.
  TImageList* ImLKasuj = nullptr;

  // Owned; the lists and elements behind the filters.
  TTRVFormyPlatnosci* FormyPlatnosci = nullptr;
  bool MagazynyWypelnione = false;
  // Null without the installed warehouse list.
  TDmTRVListaElementow* ListaMagazynow = nullptr;
  TMField* PoleNrSklepu = nullptr;
  TMField* PoleNazwaSklepu = nullptr;
  TDmTRVListaKontrahentow* ListaSklepowOpis = nullptr;
  TDmTRVListaKontrahentow* ListaSklepowWybor = nullptr;
  TDmTRVKontrahent* Kontrahent = nullptr;
  TDmTRVListaKontrahentow* ListaKontrahentow = nullptr;
  TDmTRVListaElementow* ListaKas = nullptr;

  // ---- the framework's operations
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void WczytajUstawieniaDod(AnsiString klucz) override;
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  bool CzyMoznaSzczegoly() override { return false; }
  void UstawMenu(bool naWierszu) override;
  bool GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) override;
  bool KolumnaWydruku(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ, std::uint8_t& wyrownanie,
                      std::uint8_t cel) override;
  bool KolumnaPodsumowania(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ, std::uint8_t& wyrownanie,
                           std::uint8_t cel) override;
  void WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst, int& calkowita, long double& liczba,
                             TDateTime& data) override;
  void PrzedWydrukiem() override;
  void PoWydruku() override;
  void Odswiez(bool pozycjonuj) override;
  // Lays the filter panel out by the list's answers first (the derived
  // window's answers count only once it is built).
  void Inicjuj(bool odswiez) override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
  // The dates sort newest first in the ascending order.
  bool CzyRosnacoOdKonca(const AnsiString& pole) override;
  void KoloryKomorki(int kol, int wiersz, TColor& tlo, TColor& tekst, bool podswietlony) override;

  // At least 620 x 350 pixels.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
  // A derived form's own header design.
  TFmTRVWykazDokumentowBase(TComponent* owner, TDmTRVListaDokumentowBase* lista, std::uint8_t tryb,
                            const std::vector<TTRVKolumnaWykazu>& projekt);

private:
  void Zbuduj(const std::vector<TTRVKolumnaWykazu>& projekt);
  // The panel's controls and keys, then its layout by the list's answers.
  void ZbudujFiltry();
  void UlozFiltry();
  bool FiltryUlozone = false;
  // The new value of a combo filter: stored and refreshed when it differs,
  // else the focus goes back to the grid.
  void ZmienFiltr(int& filtr, int wartosc);
  // Picks one row of wybor (or all) from obecny: another id, or all where a
  // filter was set, goes into filtr and refreshes; the edit shows the filter.
  void WybierzDoFiltra(TDmTRVListaElementow* wybor, const AnsiString& napisWszystko, int obecny, int& filtr,
                       TControl* edycja);
  // Edits one of the three date ranges kept under sekcja: an accepted range
  // goes into the list, pole shows it and the list refreshes.
  void ZmienOkres(TTRVZakresDat& okres, const AnsiString& sekcja, bool platnosci, TEdit* pole);
  // The same for a further date, its section named by sekcjaOkresu.
  void ZmienOkresDaty(TTRVZakresDat& okres, const std::function<void(AnsiString&)>& sekcjaOkresu, TEdit* pole);
  // An unchanged combo gives the focus back to the grid.
  void DoSiatki();
  // Drops a combo list down with the focus on it.
  void OtworzCombo(TTRVComboBox* combo);
  // The clear button's glyph, 1 highlighted.
  void UstawGlyph(TSpeedButton* przycisk, int nr);
  // The glyph each clear button shows, plus 1.
  std::map<TSpeedButton*, int> GlyphyKasowania;
  // Adapts the designed columns to the list.
  void UstawKolumny();
  void UsunKolumne(const char* nazwa);

  TMField* PoleDoZaplaty = nullptr;
  TMField* PoleZaplacono = nullptr;
  TMField* PolePozostalo = nullptr;
};

// The designed columns of the document list window.
const std::vector<TTRVKolumnaWykazu>& KolumnyWykazuDokumentow();

// Adds the clear button's picture to lista: a 16 x 16 cross of kolor on a
// transparent face.
void DodajKrzyzyk(TImageList* lista, TColor kolor);
