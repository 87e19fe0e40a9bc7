#pragma once
// The group sales-price wizard of the price schedule: new retail,
// wholesale, night and additional prices for the marked goods of the form's
// sales entry, by margin from the purchase price (the price the pair's saved
// purchase entry plans, when it has one), by a discount from or a mark-up
// to the current prices, or as four equal prices; the computed prices are
// brought to the endings of the margin calculators of their levels.
#include "prices/Ftrvgczk.h"

#include <cstdint>

class TDmTRVMarzownik;

class TFmTRVHarmWpisGrupowaMarza : public TFmTRVHarmWpisGrupowyBase {
public:
  // wpisZakupu: the purchase entry of the pair, or null.
  TFmTRVHarmWpisGrupowaMarza(TComponent* owner, TDmTRVHarmWpis* wpis, TVelSetOfIntegers* towary,
                             TDmTRVHarmWpis* wpisZakupu);

  // The per-goods computations of the four pages; the calculators of the
  // retail, wholesale and night levels.
  void UstalCenyWgMarzy(int towId, TDmTRVMarzownik* det, TDmTRVMarzownik* hurt, TDmTRVMarzownik* noc);
  void UstalCenyWgRabatu(int towId, TDmTRVMarzownik* det, TDmTRVMarzownik* hurt, TDmTRVMarzownik* noc);
  void UstalCenyWgNarzutu(int towId, TDmTRVMarzownik* det, TDmTRVMarzownik* hurt, TDmTRVMarzownik* noc);
  void UstalCenyJednakowe(int towId);

  TDmTRVHarmWpis* WpisZakupu;
  TTRVMarza Marza{0};
  TTRVMarza MarzaHurtowa{0};
  TTRVMarza MarzaNocna{0};
  TTRVRabatHurtowy RabatHurtowy{0};
  TTRVNarzutNocny NarzutNocny{0};
  TTRVRabatHurtowy Rabat{0};
  TTRVNarzutNocny Narzut{0};
  // The forms in force (catalogue settings 1, 2, 3, 2, 3): true "od 100".
  bool RachunekMarzy = false;
  bool RachunekRabatuHurtowego = false;
  bool RachunekNarzutuNocnego = false;
  bool RachunekRabatu = false;
  bool RachunekNarzutu = false;
  // The equal prices, gross with CenyBrutto (catalogue setting 0).
  Extended CenaDet = 0, CenaHurt = 0, CenaDod = 0, CenaNoc = 0;
  bool CenyBrutto = false;

  TRadioButton* RbMarza = nullptr;
  TRadioButton* RbRabat = nullptr;
  TRadioButton* RbNarzut = nullptr;
  TRadioButton* RbCeny = nullptr;
  TTabSheet* TsMarza = nullptr;
  TTabSheet* TsRabat = nullptr;
  TTabSheet* TsNarzut = nullptr;
  TTabSheet* TsCeny = nullptr;
  TMEditor* MEdMarza = nullptr;
  TLabel* LblHurtRabat = nullptr;
  TMEditor* MEdHurtRabat = nullptr;
  TLabel* LblNocNarzut = nullptr;
  TMEditor* MEdNocNarzut = nullptr;
  TMEditor* MEdRabat = nullptr;
  TMEditor* MEdNarzut = nullptr;
  TMEditor* MEdCenaDet = nullptr;
  TMEditor* MEdCenaHurt = nullptr;
  TMEditor* MEdCenaDod = nullptr;
  TMEditor* MEdCenaNoc = nullptr;
  TLabel* LblDetBrutto = nullptr;
  TLabel* LblHurtBrutto = nullptr;
  TLabel* LblDodBrutto = nullptr;
  TLabel* LblNocBrutto = nullptr;

protected:
  void UstalCeny() override;

private:
  // Setting 4 as the sales entry holds it.
  bool WgMarzHurtINoc() const;
  // The modifier an editor edits, switched to its form in force; null for others.
  TTRVModyfikatorBase* Modyfikator(TControl* kontrolka) override;
  Extended* Cena(TControl* kontrolka) override;
  void CzytajUstawienia(TRegistry* rejestr) override;
  void ZapiszUstawienia(TRegistry* rejestr, TTabSheet* strona) override;
  TRadioButton* ZapamietanaOpcja(char litera) override;
  // The current prices of a goods item (the purchase price planned by the
  // purchase entry when it has the goods) with its VAT rate.
  struct TCenyTowaru {
    Extended Zak = 0, Det = 0, Hurt = 0, Noc = 0, Dod = 0;
    StawkaVat Stawka = 0;
  };
  TCenyTowaru CenyTowaru(int towId);
  // The discount or mark-up page: the four current prices through zmiana.
  void UstalCenyWgZmiany(int towId, const TTRVModyfikatorBase& zmiana, bool rabat, TDmTRVMarzownik* det,
                         TDmTRVMarzownik* hurt, TDmTRVMarzownik* noc);
};

// The wizard over the sales entry for the goods of towary, with the purchase
// entry of the pair (a new one counts as none); false at once for an empty
// set (no window), else true when it closed with "Zapisz".
bool UstalCenySpGrupowo(TDmTRVHarmWpis* wpisSprzedazy, TVelSetOfIntegers* towary, TDmTRVHarmWpis* wpisZakupu);
