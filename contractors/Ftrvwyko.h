#pragma once
// TFmTRVWykazKontrahentow: the window over the contractor list, through which
// every contractor is browsed, picked (one, one or all) or marked. Above the
// grid: the permanent-contacts switch, the active/deleted filter and the six
// kinds as filters, each with its key; the user's choice of the switch, and
// of the kinds where setting 53 asks for it, is kept per user. Adding,
// deleting and restoring follow the user's rights, and delete and restore
// ask first.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TCheckBox;
class TComboBox;
class TDmTRVListaKontrahentow;
class TEdit;
class TFmTRVFiltrKthParam;
class TLabel;
class TSpeedButton;
class TVelSetOfIntegers;

class TFmTRVWykazKontrahentow : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazKontrahentow(TComponent* owner, std::uint8_t tryb, TDmTRVListaKontrahentow* lista);
  ~TFmTRVWykazKontrahentow() override;

  TDmTRVListaKontrahentow* GetLista();
  // Shops are the only kind shown.
  bool CzyTylkoSklepy();
  // The shops' parameter filter while only shops are shown (made on first
  // use and kept with the window); null otherwise.
  TFmTRVFiltrKthParam* GetFiltrParametrow();
  // The parameter filter controls follow the kinds shown: with the filter
  // they show its description (red while it filters) and the list filters
  // by it; without it they are hidden and the list's parameter filter is
  // cleared.
  void OdswiezFiltrParametrow();
  // The permanent-contacts switch under the window's registry key.
  void ZapiszTylkoStale(bool b);
  bool WczytajTylkoStale();
  void SbFiltrParametryClick(TObject* Sender);

  // ---- the window protocol
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // The stored layout and sort; a sort by a parameter column is accepted
  // here and kept by the first refresh only while that column is shown.
  void WczytajUstawienia(AnsiString klucz) override;
  void WczytajUstawieniaDod(AnsiString klucz) override;
  void ZapiszUstawieniaDod(AnsiString klucz) override;
  void GetNazweWykazu(AnsiString& nazwa) override;
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  bool CzyKontekst() override { return true; }
  bool EdytujKontekst() override;
  bool CzyMoznaSzczegoly() override;
  bool CzyDodawanie() override;
  bool CzyMoznaDodac() override;
  bool CzyUsuwanie() override;
  bool CzyMoznaUsunac() override;
  bool Usun() override;
  bool CzyPrzywracanie() override;
  bool CzyMoznaPrzywrocic() override;
  bool Przywroc() override;
  bool GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) override;
  void Odswiez(bool pozycjonuj) override;
  bool KolumnaWydruku(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ, std::uint8_t& wyrownanie,
                      std::uint8_t cel) override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
  // Long names take the width the other columns leave.
  AnsiString KolumnaWypelniajaca() override { return "Nazwa"; }
  // The window keeps at least 750 x 300 pixels.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  // The shop parameters that have a column "KPWTekst" + id; owned.
  TVelSetOfIntegers* ParametryKolumn;

  TLabel* LblTylkoStali = nullptr;
  TCheckBox* CbTylkoStali = nullptr;
  TLabel* LblFiltrAktywniKlawisz = nullptr;
  TLabel* LblFiltrAktywni = nullptr;
  TComboBox* CbFiltrAktywni = nullptr;
  TLabel* LblDostawcy = nullptr;
  TCheckBox* CbDostawcy = nullptr;
  TLabel* LblProducenci = nullptr;
  TCheckBox* CbProducenci = nullptr;
  TLabel* LblOdbiorcy = nullptr;
  TCheckBox* CbOdbiorcy = nullptr;
  TLabel* LblKarty = nullptr;
  TCheckBox* CbKarty = nullptr;
  TLabel* LblSklepy = nullptr;
  TCheckBox* CbSklepy = nullptr;
  TLabel* LblPozostali = nullptr;
  TCheckBox* CbPozostali = nullptr;
  TLabel* LblFiltrParametryKlawisz = nullptr;
  TLabel* LblFiltrParametry = nullptr;
  TEdit* EdFiltrParametry = nullptr;
  TSpeedButton* SbFiltrParametry = nullptr;
  TFmTRVFiltrKthParam* FiltrKthParam = nullptr;

private:
  // The list's kind flag that a kind check box shows; null for other controls.
  bool* FlagaRodzaju(TControl* kontrolka);
  // The label that goes with a kind check box.
  TLabel* EtykietaRodzaju(TControl* kontrolka);
  // The key of the window's settings, "Wykazy\" + the list name.
  AnsiString KluczWykazu();
  // The parameter filter's key, "Wykazy\" + the list name.
  AnsiString KluczFiltru();
};
