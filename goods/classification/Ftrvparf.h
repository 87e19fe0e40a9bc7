#pragma once
// The frames of the parameter panel: TFmTRVParametr, one parameter's row
// (the caption, the letter of the code format and a control); the list
// value, the integer within a range and the filter condition. A frame keeps
// no value: it reads and writes through the panel's events.
#include "framework/Ftrvwdbs.h"
#include "qx7tools/Velcont.h"

class TEdit;
class TFmTRVParametry;
class TLabel;
class TMEditor;
class TSpeedButton;
class TTRVComboBox;

class TFmTRVParametr : public TFmTRVWDBase {
public:
  TFmTRVParametr(TComponent* owner, const AnsiString& nazwa, int parId, TFmTRVParametry* panel);
  ~TFmTRVParametr() override;

  // The frame's editing control.
  virtual TWinControl* GetKontrolke() = 0;
  // Places and sizes the value control.
  virtual void UstawKolumny(int lewa, int szerokosc) = 0;

  // The panel's events for this frame's parameter.
  bool CzyEdycja();
  bool CzyEdycjaWarunku();
  int GetWartosc();
  void UstawWartosc(int w);
  AnsiString GetTekstWarunku();
  bool EdytujWarunek();
  int SzerokoscOpisu();

  TFmTRVParametry* Panel = nullptr;
  int ParId = -1;
  TLabel* LblOpis = nullptr;
  TLabel* LblNr = nullptr;
};

class TFmTRVParametrLista : public TFmTRVParametr {
public:
  TFmTRVParametrLista(TComponent* owner, const AnsiString& nazwa, int parId, TFmTRVParametry* panel);

  TWinControl* GetKontrolke() override;
  void UstawKolumny(int lewa, int szerokosc) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;

  TTRVComboBox* CbWartosc = nullptr;
  // The value numbers in the order of the combo's items.
  TVelListOfIntegers Wartosci;
};

class TFmTRVParametrZakres : public TFmTRVParametr {
public:
  TFmTRVParametrZakres(TComponent* owner, const AnsiString& nazwa, int parId, TFmTRVParametry* panel);

  TWinControl* GetKontrolke() override;
  void UstawKolumny(int lewa, int szerokosc) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void SbUpClick(TObject* Sender);
  void SbDownClick(TObject* Sender);
  void MEdWartoscKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

  TMEditor* MEdWartosc = nullptr;
  TSpeedButton* SbUp = nullptr;
  TSpeedButton* SbDown = nullptr;
  int WartMin = 0;
  int WartMax = 0;

private:
  void Krok(int o);
};

class TFmTRVParametrFiltr : public TFmTRVParametr {
public:
  TFmTRVParametrFiltr(TComponent* owner, const AnsiString& nazwa, int parId, TFmTRVParametry* panel);

  TWinControl* GetKontrolke() override;
  void UstawKolumny(int lewa, int szerokosc) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void SbFiltrClick(TObject* Sender);

  TEdit* EdFiltr = nullptr;
  TSpeedButton* SbFiltr = nullptr;
};
