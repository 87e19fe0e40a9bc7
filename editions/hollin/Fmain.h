#pragma once
// hollin::TFrmMain: the main window of the Hollin program on the export base
// pelt::TFPeltBase. It writes the chosen supplier documents into the Goniec
// import table "Przelewy.dbf" (one dBase record per transfer, through
// DbfCtrl) and settles them with payment documents of type 51.
#include "editions/hollin/Dbfctrl.h"
#include "export/Pelt.h"

#include <cstdint>
#include <vector>

class TDmTRVKontrahent;

namespace hollin {

// What one Goniec record takes of the payee.
struct TOdbiorcaGonca {
  AnsiString Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod, Miasto, Bank, Konto;
};

// Fills dbf's record (cleared first) with one transfer: every text field cut
// by characters as the file's code page cel holds them, converted to that
// page, control characters as blanks. An amount "KWOTA" cannot hold raises
// before anything is filled.
void WypelnijRekordGonca(DbfCtrl& dbf, const TOdbiorcaGonca& odbiorca, const AnsiString& tytul, TDateTime data,
                         Extended kwota, const AnsiString& kontoFirmy, std::uint8_t zrodlo, std::uint8_t cel);

class TFrmMain : public pelt::TFPeltBase {
public:
  explicit TFrmMain(TComponent* AOwner);
  ~TFrmMain() override;

  // The own firm's account as written into "Z_RACH".
  AnsiString KontoFirmy;
  // The table writer.
  DbfCtrl Dbf;

  void UstawDomyslne() override;
  // KontoFirmy from "Konto" of the settings group "Firma".
  void WczytajDaneFirmy() override;
  // The Goniec table under the temporary name of the chosen path.
  bool OtworzPlikEksportu() override;
  void ZamknijPlikEksportu() override;
  // The run's record follows the table; a cut table gets its end mark and
  // record count back.
  TPlikiPrzebiegu PlikiPrzebiegu() override;
  bool RozliczDokument(int dokId, Extended kwota, TDateTime data) override;
  void EksportujPojedynczo(TFmTRVProgress* okno) override;
  void EksportujLaczac(TFmTRVProgress* okno) override;

  // Fills one Goniec record for the supplier and appends it.
  void ZapiszPrzelew(TDmTRVKontrahent* kontrahent, const AnsiString& tytul, TDateTime data, Extended kwota);
  // The account as the table holds it: 26 digits as "DD DDDD…", any other
  // text trimmed and cleaned as typed.
  static AnsiString FormatujRachunek(const AnsiString& konto);
  // The 34 fields of the Goniec table.
  static std::vector<DbfCtrl::TPole> PolaGonca();
};

extern TFrmMain* FrmMain;

}  // namespace hollin
