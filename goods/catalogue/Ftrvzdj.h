#pragma once
// Goods pictures: WybierzZdjecie shows the JPEG files of the picture folder
// in TFmTRVZdjecie, to choose the picture of a goods item (with a preview
// and a type-ahead search in the file list) or to show the current one
// enlarged. Every file lies directly in the folder; a stored name is a bare
// file name.
#include "framework/Ftrvwddg.h"
#include "vcl/core/DateUtils.h"

#include <vector>

class TDmTRVWDWykazy;
class TImage;
class TLabel;
class TMCustomGrid;
class TMHeader;
class TMTextGrid;
class TPanel;
class TTimer;

class TFmTRVZdjecie : public TFmTRVWDDlgBase {
public:
  TFmTRVZdjecie(TComponent* owner, bool wybor, TDmTRVWDWykazy* wykazy);

  // Empties Szukany; zCzasem also forgets the last key and hides the caret.
  void KasujWyszukiwanie(bool zCzasem);
  // Pliki = the folder's "*.jpg" files; Biezacy = the one named plik. False
  // (after a warning) without a usable folder.
  bool WczytajListePlikow(const AnsiString& plik);
  // Shows the current file, or nothing; a file that cannot be read shows
  // the error and "błąd odczytu".
  void PokazZdjecie();
  // The type-ahead: the first index of the names that start with tekst, cut
  // to the characters that matched; domyslny when not even the first did.
  int Szukaj(AnsiString& tekst, int domyslny);
  // Narrows od..doK to the run of names whose character at poz compares
  // equal to znak; false when no run does.
  bool ZawezZakres(int& od, int& doK, char32_t znak, int poz);

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void FormResize(TObject* Sender);
  void GrListaGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrListaSelectCell(TObject* Sender);
  void GrListaKeyPress(TObject* Sender, char32_t& Key);
  void GrListaExit(TObject* Sender);
  void GrZnajdzGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void TimerKasowaniePrzeszukiwarkiTimer(TObject* Sender);

  TDmTRVWDWykazy* Wykazy;
  bool Wybor;
  AnsiString Katalog;
  // The folder's files, in the comparison order, without repeats.
  std::vector<AnsiString> Pliki;
  int Biezacy = -1;
  AnsiString Szukany;
  // On the steady clock (SteadyMs).
  std::int64_t OstatniKlawisz = 0;
  bool WTrakcieSzukania = false;
  bool Kursor = false;

  TPanel* PanWszystko = nullptr;
  TLabel* LblZdjecie = nullptr;
  TLabel* LblBlad = nullptr;
  TImage* Image = nullptr;
  TPanel* PanLista = nullptr;
  TMHeader* HdLista = nullptr;
  TMTextGrid* GrZnajdz = nullptr;
  TMTextGrid* GrLista = nullptr;
  TTimer* TimerKasowaniePrzeszukiwarki = nullptr;

private:
  // Biezacy follows the list's cursor row; the picture follows Biezacy.
  void UstawBiezacy(int wiersz);
  void DodajPlik(const AnsiString& nazwa);
};

// The name after its last "\" or "/", trimmed.
AnsiString NazwaPlikuBezSciezki(const AnsiString& tekst);

// wybor: choose a picture (true after OK; plik then holds the chosen bare
// file name, empty for none), else show plik enlarged (always false).
// False without a window when the picture folder is not usable.
bool WybierzZdjecie(TDmTRVWDWykazy* wykazy, AnsiString& plik, bool wybor);
