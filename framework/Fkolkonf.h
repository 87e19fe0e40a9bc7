#pragma once
// TFmTRVKonfiguracjaKolumn: the dialog "Konfiguracja kolumn wykazu". It
// edits a working copy of a list's columns (which show and in which order),
// restores the designed columns, and sets the search timeout shared by all
// list windows; the caller's columns change only when the user confirms.
#include "controls/Mctltype.h"
#include "controls/Ucstgrid.h"
#include "framework/Ftrvwddg.h"

class TEdit;
class TImage;
class TLabel;
class TMHeader;
class TMSection;
class TMSections;
class TMTextGrid;
class TPanel;
class TStringList;
class TTRVComboBox;

class TFmTRVKonfiguracjaKolumn : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVKonfiguracjaKolumn(TComponent* AOwner);
  ~TFmTRVKonfiguracjaKolumn() override;

  TImage* Image = nullptr;
  TPanel* PanKolumny = nullptr;
  TMHeader* HdKolumny = nullptr;
  TMTextGrid* GrKolumny = nullptr;
  // Invisible: its sections are the working copy.
  TMHeader* HdKopia = nullptr;
  TLabel* LblTimeout1 = nullptr;
  TLabel* LblTimeout2 = nullptr;
  TEdit* EdTimeout = nullptr;
  TLabel* LblDrzewkoAsPoLewej = nullptr;
  TTRVComboBox* CbDrzewkoAsPoLewej = nullptr;

  // The search timeout being edited, 1..59 seconds.
  int CzasCzyszczenia = 10;
  // A column that stays first and visible; "" for none.
  AnsiString KolumnaStala;
  // Names of columns that may not show; not owned, may be null.
  TStringList* KolumnyNiedostepne = nullptr;
  // The designed columns of "Domyslne"; not owned, null disables it.
  TMSections* KolumnyDomyslne = nullptr;

  TMSections* GetKolumnyRobocze() const;

  // Same-named columns of docelowe take visibility, width and position from
  // zrodlo's columns, in zrodlo's order; the others stay where they are.
  void PrzepiszKolumny(TMSections* docelowe, TMSections* zrodlo);
  // KolumnaStala first and visible in kolumny.
  void UstawKolumneStala(TMSections* kolumny);

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // Width fixed at 460, height at least 220.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  void GrKolumnyKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrKolumnyButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrKolumnyGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrKolumnyGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrKolumnySelectCell(TObject* Sender);
  void GrKolumnyGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void EdTimeoutChange(TObject* Sender);

private:
  TMSection* Kolumna(int wiersz) const;
  int IloscKolumn() const;
  bool Niedostepna(TMSection* kolumna) const;
  bool Stala(TMSection* kolumna) const;
  bool CosWidoczne() const;
  bool SiatkaAktywna();
  // Column r's box enabled (also hides an unavailable column).
  bool PoleAktywne(int wiersz);
  void Przesun(int wiersz, int o);
};

// The dialog over kolumny; true when the user confirmed and kolumny changed.
// domyslne: the designed columns (may be null); kolumnaStala: "" or the
// column that stays first; niedostepne: null or names that cannot show;
// drzewkoPoLewej: null, or in and out the assortment choice of the goods list.
bool KonfigurujKolumnyWykazu(TMSections* kolumny, TMSections* domyslne, AnsiString kolumnaStala,
                             TStringList* niedostepne, bool* drzewkoPoLewej);
