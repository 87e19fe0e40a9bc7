#pragma once
// pirrow::TFrmMain: the Pirrow program's main window on the first-generation
// export base: the DefCom 2000 order file "Przelewy.txt" in Latin II (the
// code page is not offered), the account split into up to 26 digits, the
// own and payee account questions, one order per document settled one by
// one or one order per supplier settled by one payment, dated today.
#include "export/Pelt.h"

namespace pirrow {

class TFrmMain : public pelt::TFPeltBase {
public:
  explicit TFrmMain(TComponent* AOwner);
  ~TFrmMain() override;

  // The file's code page stays Latin II whatever was stored: the header
  // names it.
  void WczytajUstawienia(TMConfig* zbior) override;
  // Up to 26 digits into numerBanku (the own account, for the firm); the
  // account part stays empty.
  void RozbijKonto(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek) override;
  void UstawDomyslne() override;
  bool RozliczDokument(int dokId, Extended kwota, TDateTime data) override;
  // One payment for every document of the set that belongs to kontrId,
  // unless kontrId stands in Lista2 (not to be settled).
  bool RozliczDokumentyKontrahenta(int kontrId, const TVelSetOfIntegers* dokumenty, TDateTime data);
  void EksportujPojedynczo(TFmTRVProgress* okno) override;
  void EksportujLaczac(TFmTRVProgress* okno) override;
  static void ZamienSeparatory(AnsiString& tekst);

private:
  // The own account's question; Yes stops the run before anything is written.
  void SprawdzKontoWlasne();
  // The payee's account (up to 26 digits) and whether the order may go:
  // asks unless the account is right.
  bool KontoOdbiorcy(TDmTRVKontrahent* kontrahent, AnsiString& konto);
  void ZapiszZlecenie(TDateTime data, Extended kwota, const AnsiString& konto, const AnsiString& tytul);
};

extern TFrmMain* FrmMain;

}  // namespace pirrow
