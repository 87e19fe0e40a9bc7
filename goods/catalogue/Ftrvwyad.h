#pragma once
// TFmTRVWykazAsortymentowZDrzewkiem: the assortments' list window of every
// mode but 3 and 4, showing the assortment tree frame instead of a data
// grid, with moving of assortments, the option of the "<bez podasortymentów>"
// rows (F10), per-user column layout and sort, and the expanded nodes stored
// per user and database.
#include "framework/Ftrvwyk.h"

#include <cstdint>

class TCheckBox;
class TDmTRVListaAsortymentow;
class TFmTRVDrzewkoAsortymentow;
class TLabel;

class TFmTRVWykazAsortymentowZDrzewkiem : public TFmTRVWykazElementow {
public:
  TFmTRVWykazAsortymentowZDrzewkiem(TComponent* owner, std::uint8_t tryb, TDmTRVListaAsortymentow* lista);
  ~TFmTRVWykazAsortymentowZDrzewkiem() override;

  TDmTRVListaAsortymentow* GetLista();

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void KasujWyszukiwanie(bool wszystko) override;
  bool CzyDodacElement(TDmTRVElement* element) override;
  void PoDodaniu(TDmTRVElement* element) override;
  void WczytajUstawienia(AnsiString klucz) override;
  void ZapiszUstawienia(AnsiString klucz) override;
  void WczytajUstawieniaDod(AnsiString klucz) override;
  void ZapiszUstawieniaDod(AnsiString klucz) override;
  // "DrzewkoAsortymentow_" + P/Z/W (browse, mark many, pick) + L/N (counting goods or not).
  void GetNazweWykazu(AnsiString& nazwa) override;
  void GetIkony(int& obraz, int& maska) override {
    obraz = 4;
    maska = -1;
  }
  void UstawTytul(bool pelny) override;
  bool CzyMoznaOK() override;
  bool CzyOKZnaczyWszystko() override;
  bool CzyWszystko() override { return false; }
  bool CzyMoznaSzczegoly() override;
  bool CzyDodawanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaUsunac() override;
  bool Usun() override;
  void ZaznaczTylkoBiezacy() override {}
  bool CzyAktywny() override;
  void Inicjuj(bool odswiez) override;
  void Odswiez(bool pozycjonuj) override;
  void PoZmianieZaznaczenia(bool odswiezSiatke) override;

  TLabel* LblWyswietlacGaleziePozostale = nullptr;
  TCheckBox* CbWyswietlacGaleziePozostale = nullptr;
  TPanel* PanDrzewko = nullptr;
  TFmTRVDrzewkoAsortymentow* Drzewko = nullptr;

private:
  // The registry value names of the expanded nodes of this database.
  AnsiString NazwaRozwinietych(const AnsiString& koncowka);
};

// "Exp_" + the connection's trimmed name, escaped so that it stays one value
// name, + "_" + koncowka: the registry values of the expanded assortments of
// this database.
AnsiString NazwaRozwinietychAsortymentow(TDmTRVWDWykazy* wykazy, const AnsiString& koncowka);
