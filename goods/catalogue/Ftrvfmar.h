#pragma once
// TFmTRVFormularzArtykulu: the edit form of one article: its name (saved by
// "OK" and "Zastosuj") and the grid of its sizes, the goods items of the
// article, which are added (picked from the goods list; the first one is
// the model of the shared fields), detached and opened at once.
#include "framework/Ftrvfmnz.h"

#include <memory>

class TDmTRVArtykul;
class TDmTRVListaTowarow;
class TEdit;
class TImage;
class TLabel;
class TMDataGrid;
class TMHeader;
class TMMaster;
class TMSection;
class TMCustomGrid;
class TMenuItem;
class TPopupMenu;
class TFmTRVProgress;
class TVelSetOfIntegers;

class TFmTRVFormularzArtykulu : public TFmTRVFormularzNazwany {
public:
  TFmTRVFormularzArtykulu(TComponent* owner, TDmTRVArtykul* artykul);
  ~TFmTRVFormularzArtykulu() override;

  TDmTRVArtykul* GetArtykul() const;
  // The goods list sizes are picked from, created on first use.
  TDmTRVListaTowarow* GetListaDoWyboru();

  void RysujIkone() override;
  // Another article of the same name: asked under "Konflikt nazwy artykułu".
  void PrzedZapisem() override;
  bool CzyEdycja() override;
  void UstawTytul() override;
  bool CzyZastosujWidoczny(bool& zmieniony) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void ZapiszUstawieniaTxt(AnsiString klucz) override;
  void WczytajUstawieniaTxt(AnsiString klucz) override;

  // Moves to the row and clicks "Szczegoly".
  void PokazSzczegolyWiersza(int wiersz);
  // The current size's goods card; the sizes are refreshed when it saved.
  void EdytujRozmiar();
  void OdswiezRozmiary();
  void OdswiezRozmiaryKrok(TFmTRVProgress* postep);
  // The computed columns of the active sections; true when they changed.
  bool UstalKolumnyRozmiarow();

  void DodajNowyClick(TObject* Sender);
  void DodajZListyClick(TObject* Sender);
  void HdRozmiarySectionClick(TMMaster* Sender, TMSection* sekcja, TMouseButton przycisk, TShiftState shift);
  void GrRozmiaryKeyDown(TObject* Sender, WORD& klawisz, TShiftState shift);
  void GrRozmiaryGetImages(TMCustomGrid* Sender, int wiersz, int& obraz, int& maska);

  // The article came from the head office (read once at creation).
  bool Replikowany = false;

  TLabel* LblArtNazwa = nullptr;
  TImage* ImageKopia = nullptr;
  TEdit* EdArtNazwa = nullptr;
  TMHeader* HdRozmiary = nullptr;
  TMDataGrid* GrRozmiary = nullptr;
  TPopupMenu* PopMenDodaj = nullptr;
  TMenuItem* DodajNowy = nullptr;
  TMenuItem* DodajZListy = nullptr;

private:
  bool CzyZapisany();
  int IloscRozmiarow();
  void ObrazkiNaglowka();
  void OdlaczRozmiar();
  TDmTRVListaTowarow* Rozmiary();

  TDmTRVListaTowarow* FListaDoWyboru = nullptr;
  std::unique_ptr<TVelSetOfIntegers> FObecne;
};
