#pragma once
// TFmTRVSklepPowUz: the users assigned to a shop at the chain's head office,
// on the contractor element: users added from the user list ("Ustaw") and
// removed (Del) in the element's rows, accepted with "Zapis i Wyjscie".
// Nothing is written here; the contractor's save writes the links.
#include "framework/Ftrvform.h"

class TDmTRVKontrahent;
class TLabel;
class TMHeader;
class TMTextGrid;
class TPanel;

class TFmTRVSklepPowUz : public TFmTRVFormularzElementu {
public:
  TFmTRVSklepPowUz(TComponent* owner, TDmTRVKontrahent* kontrahent);

  TDmTRVKontrahent* GetKontrahent() const;

  void DaneDoKontrolki(TControl* kontrolka) override;
  // "Ustaw" shown and enabled with CzyEdycja; "OK" as the form has it.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // Not while the head office manages the users; otherwise right 0.
  bool CzyEdycja() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "SklepUzytko"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;

  void GRSklepUzKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

  TLabel* LblPrzydzial = nullptr;
  TPanel* PanUzytkownicy = nullptr;
  TMHeader* MHeader1 = nullptr;
  TMTextGrid* GRSklepUz = nullptr;
};

// The shop tab's users line: "Użytkownicy:" and "<brak>" for none,
// "Użytkownik:" and the login for one, "Użytkownicy:" and "Wybrano: n" for more.
void OpisUzytkownikowSklepu(TDmTRVKontrahent* kontrahent, AnsiString& etykieta, AnsiString& tekst);
// The dialog over the contractor, modally; afterwards the rows hold the
// accepted users again, so leaving without "Zapis i Wyjscie" undoes the
// dialog's changes.
void EdytujUzytkownikowSklepu(TDmTRVKontrahent* kontrahent);
