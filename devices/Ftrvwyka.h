#pragma once
// TFmTRVWykazKas: the window of the device list. It filters by device kind
// (Ctrl+K, W, D, S, E, L) and by the active flag (F6), shows the operation's
// parameters (CfgKontekst) in a grid under the rows, and for a schedule
// entry the day and time of the entry. OK is the list's ZatwierdzWybor.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TCheckBox;
class TDmTRVListaKas;
class TLabel;
class TMCfgGrid;
class TMEditor;
class TMHeader;
class TSplitter;
class TTRVComboBox;

class TFmTRVWykazKas : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazKas(TComponent* owner, std::uint8_t tryb, TDmTRVListaKas* lista);

  TDmTRVListaKas* GetLista();
  // The operation has parameters (6..10, 12, 13).
  bool CzyParametry();
  // The list plans a schedule entry.
  bool CzyHarmonogram();
  bool CzyFokusWDanych();
  void ZamknijEdytoryTerminu();

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = Trim(NazwaWykazu); }
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  bool CzyDodawanie() override;
  bool CzyMoznaDodac() override;
  bool CzyDodacElement(TDmTRVElement* e) override;
  bool CzyUsuwanie() override;
  bool CzyPrzywracanie() override;
  bool CzyMoznaUsunac() override;
  bool CzyMoznaPrzywrocic() override;
  bool Usun() override;
  bool Przywroc() override;
  void WczytajUstawienia(AnsiString klucz) override;
  void ZapiszUstawienia(AnsiString klucz) override;
  void UstawStan() override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void AktywujWiersz(int wiersz, bool szczegoly) override;
  void UstawSkrotyPrzyciskow() override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod) override;
  bool CzyZaznaczanie() override;
  bool CzyZaznaczanieJednego() override;
  void PoZmianieZaznaczenia(bool odswiezSiatke) override;
  void Odswiez(bool pozycjonuj) override;

  // Wide enough for the command bar.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  void SplitterCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void PanParametryResize(TObject* Sender);
  void MEdGodzButtonClick(bool gora);
  void MEdMinButtonClick(bool gora);

  AnsiString NazwaWykazu = "Urzadzenia";

  // Kind filter rows, in the order of the kinds 1, 2, 3, 4, 6, 5.
  TLabel* LblFiltr[6] = {};
  TCheckBox* CbRodzaj[6] = {};
  TCheckBox* CbKasy = nullptr;
  TCheckBox* CbWagi = nullptr;
  TCheckBox* CbDrukFisk = nullptr;
  TCheckBox* CbSprawdzarki = nullptr;
  TCheckBox* CbElektroEtykiety = nullptr;
  TCheckBox* CbLiczniki = nullptr;
  TLabel* LblFiltrAktywne1 = nullptr;
  TLabel* LblFiltrAktywne2 = nullptr;
  TTRVComboBox* CbFiltrAktywne = nullptr;
  TPanel* PanKiedy = nullptr;
  TLabel* LblDzien = nullptr;
  TLabel* LblGodz = nullptr;
  TLabel* LblDwukropek = nullptr;
  TTRVComboBox* CbDzienTyg = nullptr;
  TMEditor* MEdGodz = nullptr;
  TMEditor* MEdMin = nullptr;
  TPanel* PanOpis = nullptr;
  TSplitter* Splitter = nullptr;
  TPanel* PanParametry = nullptr;
  TMHeader* HdParametry = nullptr;
  TMCfgGrid* GrParametry = nullptr;

private:
  // The kind of filter row i (1, 2, 3, 4, 6, 5).
  static int RodzajFiltru(int i);
  int IndeksFiltru(TControl* kontrolka);
  void ZmienRodzaj(int rodzaj, bool zaznaczony);
  void PokazParametry();
  bool Prawo(int prawo);
  void Zaznaczone(TVelSetOfIntegers* idy);
};
