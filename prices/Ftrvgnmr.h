#pragma once
// The dialog of the group imposition of sales conditions on marked goods:
// the new margins (or discount and surcharge), which prices to compute or
// bring to an ending, the change margins, the freeze or markdown documents,
// the extra price and the open-price mode; the options are kept per user and
// per database.
#include "context/Utrvmod.h"
#include "framework/Ftrvwddg.h"

class TCheckBox;
class TDmTRVWDWykazy;
class TFmTRVProgress;
class TLabel;
class TMEditor;
class TTRVComboBox;
class TVelSetOfIntegers;

class TFmTRVGrupoweNarzucanieMarzy : public TFmTRVWDDlgBase {
public:
  // towary: the marked goods ids, the caller's.
  TFmTRVGrupoweNarzucanieMarzy(TComponent* owner, TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* towary);

  // Reads the place and the options, shows the dialog and writes the place
  // (and after OK the options) back; true after OK.
  bool Pokaz();
  // The three margins, the discount and the surcharge in the forms of the
  // catalogue settings 1, 2 and 3, each keeping its price relation.
  void DopasujFormy();
  void UstawWyglad();
  // The summary shown before the run; false when it has no change.
  bool Podsumowanie(AnsiString& tekst) const;

  void WczytajZRejestru(TRegistry* rejestr, AnsiString klucz) override;
  void ZapiszDoRejestru(TRegistry* rejestr, AnsiString klucz) override;
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TDmTRVWDWykazy* Wykazy;
  TVelSetOfIntegers* Towary;
  bool WszystkieCenySpLiczoneOdCenyZak = false;
  TTRVMarza Marza{0};
  TTRVMarza MarzaHurt{0};
  TTRVMarza MarzaNoc{0};
  TTRVRabatHurtowy Rabat{0};
  TTRVNarzutNocny Narzut{0};
  TTRVMarginesZmianyCen MarginesDet;
  TTRVMarginesZmianyCen MarginesHurt;
  TTRVMarginesZmianyCen MarginesNoc;
  bool WpisacMarze = false, WpisacCeneDet = false, DociagnacCeneDet = false;
  bool WpisacRabat = false, WpisacCeneHurt = false, DociagnacCeneHurt = false;
  bool WpisacNarzut = false, WpisacCeneNoc = false, DociagnacCeneNoc = false;
  unsigned char OpcjaPrzeceny = 0;
  unsigned char OpcjaCenyDod = 0;
  unsigned char OpcjaCenyOtwartej = 0;

  TLabel* LblTytul = nullptr;
  TLabel* LblCenyDet = nullptr;
  TLabel* LblNowaMarza1 = nullptr;
  TMEditor* MEdNowaMarza = nullptr;
  TLabel* LblNowaMarza2 = nullptr;
  TCheckBox* CbWpisacMarze = nullptr;
  TCheckBox* CbWpisacCeneDet = nullptr;
  TCheckBox* CbDociagnacCeneDet = nullptr;
  TLabel* LblMarginesDet1 = nullptr;
  TMEditor* MEdMarginesDet = nullptr;
  TLabel* LblMarginesDet2 = nullptr;
  TLabel* LblPrzeceny = nullptr;
  TTRVComboBox* CbPrzeceny = nullptr;
  TLabel* LblCenyHurt = nullptr;
  TLabel* LblNowyRabat1 = nullptr;
  TMEditor* MEdNowyRabat = nullptr;
  TLabel* LblNowyRabat2 = nullptr;
  TCheckBox* CbWpisacRabat = nullptr;
  TCheckBox* CbWpisacCeneHurt = nullptr;
  TCheckBox* CbDociagnacCeneHurt = nullptr;
  TLabel* LblMarginesHurt1 = nullptr;
  TMEditor* MEdMarginesHurt = nullptr;
  TLabel* LblMarginesHurt2 = nullptr;
  TLabel* LblCenyNoc = nullptr;
  TLabel* LblNowyNarzut1 = nullptr;
  TMEditor* MEdNowyNarzut = nullptr;
  TLabel* LblNowyNarzut2 = nullptr;
  TCheckBox* CbWpisacNarzut = nullptr;
  TCheckBox* CbWpisacCeneNoc = nullptr;
  TCheckBox* CbDociagnacCeneNoc = nullptr;
  TLabel* LblMarginesNoc1 = nullptr;
  TMEditor* MEdMarginesNoc = nullptr;
  TLabel* LblMarginesNoc2 = nullptr;
  TLabel* LblCenyDod = nullptr;
  TLabel* LblZmianaCenyDod = nullptr;
  TTRVComboBox* CbZmianaCenyDod = nullptr;
  TLabel* LblJakieZmiany = nullptr;
  TLabel* LblJakieZmianyNowe = nullptr;
  TTRVComboBox* CbJakieZmiany = nullptr;

private:
  // The modifier an editor shows, or null.
  TTRVModyfikatorBase* Modyfikator(TControl* kontrolka);
  bool* Flaga(TControl* kontrolka);
  unsigned char* Opcja(TControl* kontrolka);
};

// The change-log text of a run with the dialog's options, e.g.
// "MarDet25 Przec+ / 120".
AnsiString TekstRejestruNarzucania(const TFmTRVGrupoweNarzucanieMarzy* d);

// The run of a confirmed dialog, the progress service's step: the new prices
// and defaults of every marked goods item from the goods buffer, written in
// committed batches of 20 changed goods, and the freeze or markdown documents
// of the retail price changes, one per warehouse. A stop or an error rolls
// back the open batch with its document lines; the documents are still saved
// with the lines of the committed goods before the exception passes on.
void WykonajGrupoweNarzucanie(TFmTRVGrupoweNarzucanieMarzy* dialog, TFmTRVProgress* postep);

// The goods list's group action: the dialog on the marked goods and, after
// OK, the run under the progress window with its final message. False
// without right 11 (nothing shown) and when the dialog was cancelled.
bool GrupoweNarzucanieWarunkowSprzedazy(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* towary);
