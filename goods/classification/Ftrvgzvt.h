#pragma once
// The group change of the VAT rate of marked goods: the dialog
// TFmTRVGrupowaZmianaStawkiVAT chooses the new rate, optionally the initial
// rate, whether net prices keep their gross and the date of the VAT-change
// documents; AnalizaBlokad drops the goods whose rate may not change here;
// ZmianaStawek writes the goods in committed batches of 100 and books the
// change on one VAT-change document (type 100) per warehouse;
// GrupowaZmianaStawkiVAT runs it all.
#include "framework/Utrvvat.h"
#include "goods/classification/Ftrvgztw.h"
#include "vcl/core/DateUtils.h"

#include <memory>

class TDateTimePicker;
class TFmTRVProgress;
class TRadioButton;
class TTRVComboBox;

class TFmTRVGrupowaZmianaStawkiVAT : public TFmTRVGrupowaZmianaTowarow {
public:
  // zaznaczone: the marked goods ids, the caller's; towarBiezacy: the goods
  // item under the list's cursor. Both rate lists come from table Vat, the
  // price options from settings 69 and 0.
  TFmTRVGrupowaZmianaStawkiVAT(TComponent* owner, TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone,
                               int towarBiezacy);
  ~TFmTRVGrupowaZmianaStawkiVAT() override;

  // The rates highest first; the new rate's first item, the initial rate's
  // item of StawkaPoczatkowaDomyslna.
  void WypelnijListyStawek();

  void UstawStan() override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;

  int TowarBiezacy;
  std::unique_ptr<TTRVStawkiVat> StawkiNowe;
  // Also every rate met among the marked goods.
  std::unique_ptr<TTRVStawkiVat> StawkiPoczatkowe;
  StawkaVat StawkaNowa = -1;
  StawkaVat StawkaPoczatkowa = -1;
  bool TylkoZeStawkiPoczatkowej = false;
  StawkaVat StawkaPoczatkowaDomyslna = 2200;
  bool PrzeliczNettoZakupu = false;
  bool PrzeliczNettoSprzedazy = false;
  TDateTime DataDokumentow = 0;
  int IleZablokowanychWCentrali = 0;
  int IleZablokowanychNaUrzadzeniach = 0;
  int IlePominietychInnaStawka = 0;
  int IlePominietychTaSamaStawka = 0;
  int IleZmienionych = 0;

  TRadioButton* RbStawkaPoczNieWybrana = nullptr;
  TRadioButton* RbStawkaPoczWybrana = nullptr;
  TTRVComboBox* CbStawkaPocz = nullptr;
  TLabel* LblStawka = nullptr;
  TTRVComboBox* CbStawka = nullptr;
  TLabel* LblCenyZakBrutto = nullptr;
  TTRVComboBox* CbCenyZakBrutto = nullptr;
  TLabel* LblCenySpBrutto = nullptr;
  TTRVComboBox* CbCenySpBrutto = nullptr;
  TLabel* LblDataDok = nullptr;
  TDateTimePicker* DtpDataDok = nullptr;

protected:
  // Checks the choice, asks and verifies the service password.
  bool PotwierdzZmiane() override;
};

// The first worker step: BezBlokady = the marked goods less those whose
// rate the head office imposes, verifies or locks, and, with setting 35,
// those sent to devices; the rates met join StawkiPoczatkowe.
void AnalizaBlokad(TFmTRVGrupowaZmianaStawkiVAT* dialog, TFmTRVProgress* postep);
// The second worker step: the VAT-change documents, then the goods of
// BezBlokady in committed batches of 100 with their document lines, and the
// documents finished. Ended early, the documents that got no line are
// deleted; the others stay unfinished.
void ZmianaStawek(TFmTRVGrupowaZmianaStawkiVAT* dialog, TFmTRVProgress* postep);

// The whole group action; true when the dialog closed with OK. Without
// right 11 it answers false at once; a stopped analysis and all goods
// locked end with EAbort.
bool GrupowaZmianaStawkiVAT(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone, int towarBiezacy);
