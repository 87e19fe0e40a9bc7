#pragma once
// TFmTRVKodTowaru: the dialog "Wpisz kod towaru". The user types or scans a
// goods code, optionally after a quantity ("Ile x Kod") or a weight from the
// till scale, and gets the goods item of the code: a full weighed code, a
// code with a wrong check digit, a regular-customer card, a deleted item and
// an item outside the allowed assortments are recognised. The goods list
// ("Z listy"), a new item with the code ("Nowy") and the end of a receipt
// ("Zamknij paragon") are reached from it. WybierzTowarWgKodu runs it.
#include "framework/Ftrvwddg.h"

#include <cstdint>
#include <functional>

class TCheckBox;
class TDmTRVListaKodowWazonych;
class TDmTRVListaTowarow;
class TDmTRVRabatyKasowe;
class TDmTRVWagaPrzyKasie;
class TDmTRVWDWykazy;
class TEdit;
class TLabel;
class TMEditor;
class TPanel;
class TTimer;

class TFmTRVKodTowaru : public TFmTRVWDDlgBase {
public:
  // tryb: 0 look up (the item found opens in its card), 1 choose, 2 choose
  // where a deleted item may be chosen or restored, 3 choose active goods only.
  TFmTRVKodTowaru(TComponent* owner, TDmTRVListaTowarow* listaTowarow, TDmTRVListaKodowWazonych* listaKodowWazonych,
                  TDmTRVRabatyKasowe* rabatyKasowe, std::uint8_t tryb);
  ~TFmTRVKodTowaru() override;

  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  // Enter in EdKod searches the code, or opens the list for an empty one.
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void EdKodChange(TObject* Sender);
  // Every 300 ms while shown: a code scanned for this dialog is searched.
  void TimerCzytnikaTimer(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // "*" after a number in EdKod makes it the quantity.
  void FormKeyPress(TObject* Sender, char32_t& Key);

  // PanArtykuly shown when the goods list has an article list and setting 59
  // is on; the height follows.
  void UstawPanelArtykulow();
  // Any scale before is freed; in modes 1 to 3 with a quantity allowed, the
  // till scale is kept when its settings name a driver. Whether one exists.
  bool UtworzWage();

  TDmTRVWDWykazy* Wykazy;
  AnsiString WpisanyKod;
  int WybranyTowId = -1;
  Extended WartoscZKodu = 0;
  bool WartoscWKodzie = false;
  bool KodWazony = false;
  bool IloscDozwolona = false;
  bool IloscPodana = false;
  bool IloscZWagi = false;
  Extended Ilosc = 0;
  std::uint8_t Tryb;
  bool WybranoZListy = false;
  bool* ZamknijParagon = nullptr;
  Extended IleWKodzie = 1;
  TDmTRVListaTowarow* ListaTowarow;
  TDmTRVListaKodowWazonych* ListaKodowWazonych;
  TDmTRVRabatyKasowe* RabatyKasowe;
  // Owned.
  TDmTRVWagaPrzyKasie* Waga = nullptr;
  bool WyborArtykuluDostepny = false;

  TPanel* PanWszystko = nullptr;
  TPanel* PanIlosc = nullptr;
  TMEditor* MEdIlosc = nullptr;
  TPanel* PanKod = nullptr;
  TLabel* LblKod = nullptr;
  TEdit* EdKod = nullptr;
  TPanel* PanArtykuly = nullptr;
  TCheckBox* CbArtykuly = nullptr;
  TTimer* TimerCzytnika = nullptr;

private:
  bool Kod();
  // The kind of WpisanyKod (RozpoznajKod), the value a weighed code carries
  // kept in WartoscZKodu and WartoscWKodzie.
  int RozpoznajWpisanyKod();
  // szukaj over WpisanyKod; when it finds nothing and the code's check digit
  // is wrong, the user is asked to correct it and szukaj runs once more over
  // the corrected code.
  bool SzukajKodu(const std::function<bool()>& szukaj);
  bool Lista();
  bool Dodaj();
  bool PodajIlosc();
  bool Zwaz();
  // Whether the deleted item may be chosen, by mode and right 11, restoring it
  // when the user asks to.
  bool PotwierdzWyborUsunietego(int towId, const AnsiString& opis, bool zKodu);
  // Takes the tare off a weighed quantity; false when the user cancelled.
  bool OdliczTare();
  // The item is chosen: OK once the tare is off; a cancelled tare pick
  // leaves the focus in EdKod.
  void ZatwierdzWybor();
  // The quantity is dropped: the field shows it and the focus is in EdKod.
  void WyczyscIlosc();
  // A weighed quantity for an item whose unit may not be weighed: the warning.
  bool OdmowaWazenia(int towId);
  bool IloscWpisana() const { return IloscDozwolona && IloscPodana; }
  void Ostrzez(const AnsiString& tekst, const AnsiString& tytul);
  bool Wlaczony(const char* przycisk);
  void Kliknij(const char* przycisk);
};

// Chooses a goods item by its code in the dialog (or straight in the goods
// list with setting 300 and no till scale). True for a chosen item, and for a
// regular-customer card (towId -1, kod the card). The outputs as named; the
// pointers may be null.
bool WybierzTowarWgKodu(int& towId, AnsiString& kod, TDmTRVListaTowarow* lista, TDmTRVListaKodowWazonych* kodyWazone,
                        bool& zListy, std::uint8_t tryb, bool& kodWazony, bool& wartoscWKodzie, Extended& wartosc,
                        Extended& ilosc, bool& iloscPodana, TDmTRVRabatyKasowe* rabatyKasowe, bool* zamknijParagon,
                        Extended* ileWKodzie);

// The till scale of the dialog, which the devices install
// (ZainstalujWageKoduTowaru) when the program starts; without it the dialog
// weighs nothing. Utworz: the scale its settings name, or null; Zwolnij frees
// it; Zwaz weighs (ending the connection on a failure) and runs the weighing
// dialog: true with the weight and the code given, the scale's default code
// when none; CzyTowarWazony: whether the item's unit lets it be weighed.
struct TTRVWagaKoduTowaru {
  std::function<TDmTRVWagaPrzyKasie*(TDmTRVWDWykazy* wykazy)> Utworz;
  std::function<void(TDmTRVWagaPrzyKasie* waga)> Zwolnij;
  std::function<bool(TDmTRVWagaPrzyKasie* waga)> CzySkonfigurowana;
  std::function<bool(TDmTRVWagaPrzyKasie* waga)> CzyGotowa;
  std::function<bool(TDmTRVWagaPrzyKasie* waga, long double& ile, AnsiString& kod)> Zwaz;
  std::function<bool(TDmTRVWDWykazy* wykazy, int towId)> CzyTowarWazony;
};
// Installs it (empty: none) and returns the one it replaces.
TTRVWagaKoduTowaru UstawWageKoduTowaru(TTRVWagaKoduTowaru waga);

// A regular-customer card typed in the dialog, which the prices install
// (ZainstalujKarteKoduTowaru): true when rabaty take a card in any field and
// kod is one (kod then the card's code). Without it no code is a card.
using TTRVKartaKoduTowaru = std::function<bool(TDmTRVRabatyKasowe* rabaty, AnsiString& kod)>;
TTRVKartaKoduTowaru UstawKarteKoduTowaru(TTRVKartaKoduTowaru karta);
