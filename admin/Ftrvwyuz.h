#pragma once
// TFmTRVWykazUzytkownikow: the window over the user list, where users are
// browsed, picked, added, edited, deleted and restored. Above the grid: the
// kind filter (F5), the active/deleted filter (F6), the work-at-tills switch
// (F12) and, at a chain's head office, the shop filter (Shift+F7). Adding,
// deleting and restoring need the administrator right; delete and restore
// ask first.
#include "framework/Ftrvwyak.h"

#include <cstdint>

class TCheckBox;
class TDmTRVListaUzytkownikow;
class TEdit;
class TLabel;
class TSpeedButton;
class TTRVComboBox;

class TFmTRVWykazUzytkownikow : public TFmTRVWykazAktywnych {
public:
  TFmTRVWykazUzytkownikow(TComponent* owner, std::uint8_t tryb, TDmTRVListaUzytkownikow* lista);
  ~TFmTRVWykazUzytkownikow() override;

  TDmTRVListaUzytkownikow* GetLista();
  // The name of the contractor (a shop); "" when there is none or the query fails.
  AnsiString NazwaSklepu(int kontrId);
  // The shop filter's pick (only at a chain's head office); a cancel clears the filter.
  void SbFiltrGrupaClick(TObject* Sender);
  void StatBarButtonsSklepyClick(TObject* Sender);

  // ---- the window protocol
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Uzytkownicy"; }
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
  // The window keeps at least the width of its filters.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  // The shop shown in EdSklep; 0 for none.
  int WybranySklepId = 0;

  TLabel* LblFiltrAktywni1 = nullptr;
  TLabel* LblFiltrAktywni2 = nullptr;
  TLabel* LblFiltrKtorzy1 = nullptr;
  TLabel* LblFiltrKtorzy2 = nullptr;
  TLabel* LblTylkoPracujacyNaVentro7 = nullptr;
  TLabel* LblSklep1 = nullptr;
  TLabel* LblSklep2 = nullptr;
  TSpeedButton* SbFiltrGrupa = nullptr;
  TTRVComboBox* CbFiltrAktywni = nullptr;
  TTRVComboBox* CbFiltrKtorzy = nullptr;
  TCheckBox* CbTylkoPracujacyNaVentro7 = nullptr;
  TEdit* EdSklep = nullptr;

private:
  // The logged-in user administers users here.
  bool PrawoAdministratora();
  bool CentralaSieci();

protected:
  // The administrator right.
  bool CzyPrawoEdycji() override;
};
