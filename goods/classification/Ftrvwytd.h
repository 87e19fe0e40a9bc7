#pragma once
// TFmTRVWykazTowarowDostawcy: the goods of one contractor as a supplier or
// as a producer, on a goods list whose supplier or producer filter selects
// the rows. A supplier list has three views: the goods he delivers, and at
// a chain's head office the goods the head office imposes him on a shop for
// and what the shop reports (read only). Adding, removing, copying and
// pasting the list go through the contractors' writers; "Powiel" copies a
// shop's imposed list to other shops on the progress worker.
#include "framework/Ftrvwyk1.h"
#include "qx7tools/Velcont.h"

#include <cstdint>
#include <utility>
#include <vector>

class TDmTRVListaKontrahentow;
class TDmTRVListaTowarow;
class TDmTRVWDWykazy;
class TLabel;
class TTRVComboBox;

// The goods of a supplier (views 1 to 3) or of a producer in their modal
// window; the column layout is kept under "Wykazy\TowaryDostawcy".
void PokazTowaryDostawcy(TDmTRVWDWykazy* wykazy, int kontrId);
void PokazTowaryProducenta(TDmTRVWDWykazy* wykazy, int kontrId);

class TFmTRVWykazTowarowDostawcy : public TFmTRVWykazZwykly {
public:
  // Browse mode over lista (not owned), with its supplier or producer filter set.
  TFmTRVWykazTowarowDostawcy(TComponent* owner, TDmTRVListaTowarow* lista);
  ~TFmTRVWykazTowarowDostawcy() override;

  TDmTRVListaTowarow* GetListaTowarow();
  // A producer list (no supplier filter).
  bool CzyProducent();
  // 1..3 on a supplier list, 0 on a producer list.
  std::uint8_t GetWidok();
  // The chain's shops at a head office into CbSklep, the first one becoming
  // the list's shop; false elsewhere or without shops.
  bool WczytajSklepy();

  // Back in the window: "Wklej" follows what the clipboard holds now.
  void Activate() override;

  // ---- framework operations
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void OdswiezZPozycjonowaniem(TFmTRVProgress* postep) override;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "TowaryDostawcy"; }
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  bool PoZmianieKolumn() override;
  bool CzyDodawanie() override;
  bool CzyMoznaDodac() override;
  bool Dodaj() override;
  bool CzyUsuwanie() override;
  bool CzyMoznaUsunac() override;
  bool Usun() override;
  void PrzedOdswiezeniem(int k1, int k2) override;
  int GetPozycjePoczatkowa() override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
  const TZnakiPomijane* ZnakiPomijane() override { return nullptr; }

  // ---- commands
  // "Kopiuj": the rows' ids to the clipboard.
  void KopiujListe();
  // "Wklej": the clipboard's ids become the list; true: refreshed.
  bool WklejListe();
  // "Powiel": the current shop's imposed list copied to other shops.
  bool PowielListeNaSklepy();
  // The body of "Powiel" on the progress worker; a stop ends it silently.
  void PowielListe(TFmTRVProgress* postep);

  // ---- form
  TLabel* LblDostawca = nullptr;
  TPanel* StDostawca = nullptr;
  TLabel* LblRodzajF = nullptr;
  TLabel* LblRodzaj = nullptr;
  TTRVComboBox* CbRodzaj = nullptr;
  TLabel* LblSklepF = nullptr;
  TLabel* LblSklep = nullptr;
  TTRVComboBox* CbSklep = nullptr;

  // ---- members
  TDmTRVListaKontrahentow* Sklepy = nullptr;
  TDmTRVListaTowarow* TowaryDoWyboru = nullptr;
  bool ZdejmowacBlokady = false;
  TVelSetOfIntegers TowaryZrodlowe{100};
  TVelSetOfIntegers SklepyDocelowe{100};

private:
  bool CzyPrawo(int numer);
  // The right the current view's changes need (8 in view 2, else 11).
  bool CzyPrawoZmian();
  bool CzyDodawanieDozwolone();
  // The rows of Sklepy (id, description), read with it for the combo and
  // for "Powiel" on the worker.
  std::vector<std::pair<int, AnsiString>> OpisySklepow;
  int IndeksSklepu(int sklepId) const;
  // Sets the view's or the shop's filter and refreshes.
  void ZmienFiltr(std::uint8_t rodzaj, int sklepId);
  // The writers of the current view.
  void DodajDoListy(const TVelSetOfIntegers& towary);
  void UsunZListy(const TVelSetOfIntegers& towary, bool odblokuj);
};
