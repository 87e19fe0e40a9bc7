#pragma once
// nesko::TFrmMain: the Nesko program's main window on the first-generation
// export base: the transfer type to another bank, the own firm's account
// from the settings group "Firma", the header line "1060505" and one line of
// FmainPrzelew per transfer (one per document, or one per supplier with its
// documents added up in grosze), and the settlement by payment documents of
// type 51 in payment form 4.
#include "export/Pelt.h"

namespace nesko {

class TFrmMain : public pelt::TFPeltBase {
public:
  explicit TFrmMain(TComponent* AOwner);
  ~TFrmMain() override;

  // "Typ przelewu na rachunek obcy:" (the base's own Label6 stands in its
  // hidden group) and the choice "Tani" / "Elixir".
  TLabel* Label6 = nullptr;
  TComboBox* CBTypPrzelewu = nullptr;
  // The own firm's account as every line carries it.
  AnsiString KontoFirmy;

  // The base's keys and "ParTypPrzelewu".
  void ZapiszUstawienia(TMConfig* zbior) override;
  void WczytajUstawienia(TMConfig* zbior) override;
  // KontoFirmy: the account part of "Konto" of the settings group "Firma".
  void WczytajDaneFirmy() override;
  void UstawDomyslne() override;
  bool RozliczDokument(int dokId, Extended kwota, TDateTime data) override;
  void EksportujPojedynczo(TFmTRVProgress* okno) override;
  void EksportujLaczac(TFmTRVProgress* okno) override;
  // Zaplacono − DoZaplaty: this edition leaves Kwota12 out.
  Extended KwotaOtwarta(TDmTRVDokument* dok) override;

private:
  // The record writer of the walks; kwota in złoty.
  TZapisPrzelewu Zapis(Extended dzielnik);
};

extern TFrmMain* FrmMain;

}  // namespace nesko
