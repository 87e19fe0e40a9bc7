#include "editions/jarvet/Fmain.h"

#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "export/Cpelt1Lista.h"
#include "export/Cpelt1Plik.h"
#include "export/FmainPojedynczo.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Dialogs.h"

#include <cstdio>
#include <memory>

namespace jarvet {

TFrmMain* FrmMain = nullptr;

TFrmMain::TFrmMain(TComponent* AOwner) : pelt::TFPeltBase(AOwner, "JARVET") {
  SetName("FrmMain");
  // The chosen name is used as it is, without the filter's extension.
  DodajRozszerzenie = false;
  RozszerzeniePoStarcie = ".unl";
  OnShow = [this](TObject* s) { FormShow(s); };
}

TFrmMain::~TFrmMain() {
  delete PlikArchiwum;
  PlikArchiwum = nullptr;
  if (FrmMain == this) FrmMain = nullptr;
}

void TFrmMain::FormShow(TObject* Sender) {
  const bool pierwszy = !Baza;
  pelt::TFPeltBase::FormShow(Sender);
  if (!pierwszy || !Baza || !Baza->GetPolaczenieAktywne()) return;
  // The firm's account into the payer's fields of the record.
  try {
    RozbijKontoWlasne(Wykazy->GetParam(218, true)->GetAsString(), RekordMiniBank);
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
  }
}

void TFrmMain::UstawDomyslne() {
  SetCaption("Eksport zobowiązań płatniczych do systemu MiniBank");
  UstawDomyslnePrzelewow("Przelewy.unl", "Pliki MiniBanku (Przelewy*.unl)|*.unl|Wszystkie pliki (*.*)|*", 1);
}

// ---------------------------------------------------------------- files

bool TFrmMain::OtworzPlikEksportu() {
  if (!pelt::TFPeltBase::OtworzPlikEksportu()) return false;
  // The archive beside the export file, replaced by this run's lines when
  // the run ends well.
  const AnsiString katalog = pelt::KatalogPliku(SciezkaPlikuEksportu);
  SciezkaArchiwum = (katalog.empty() ? AnsiString() : katalog + "/") + "minibank.arc";
  std::unique_ptr<TMFile> plik;
  try {
    plik = UtworzPlikTymczasowy(SciezkaArchiwum);
    plik->WriteLine(NaglowekArchiwum, "\r\n");
  } catch (const std::exception& e) {
    if (plik) {
      plik.reset();
      UsunPlikTymczasowy(SciezkaArchiwum);
    }
    ZamknijPlikEksportu();
    ZakonczPlikiEksportu(false);
    Application->MessageBox(KomunikatBleduOtwarcia(SciezkaArchiwum, e), "UWAGA", MB_OK);
    return false;
  }
  delete PlikArchiwum;
  PlikArchiwum = plik.release();
  return true;
}

void TFrmMain::ZamknijPlikEksportu() {
  pelt::TFPeltBase::ZamknijPlikEksportu();
  delete PlikArchiwum;
  PlikArchiwum = nullptr;
}

void TFrmMain::ZakonczPlikiEksportu(bool udany) {
  // A run with its record finishes the archive with the export file.
  const bool zPrzebiegiem = PrzebiegTrwa();
  pelt::TFPeltBase::ZakonczPlikiEksportu(udany);
  if (!zPrzebiegiem) ZakonczPlikEksportu(SciezkaArchiwum, "", udany, false);
}

TFrmMain::TPlikiPrzebiegu TFrmMain::PlikiPrzebiegu() {
  TPlikiPrzebiegu pliki;
  pliki.Eksport = PlikEksportu;
  pliki.Archiwum = PlikArchiwum;
  pliki.SciezkaArchiwum = SciezkaArchiwum;
  return pliki;
}

// ---------------------------------------------------------------- record

void TFrmMain::RozbijKontoWlasne(const AnsiString& konto, TRekordMiniBank& rekord) {
  TKomunikatyKonta k;
  k.Pokaz = [](const AnsiString& tekst, const AnsiString& tytul) { Komunikat(tekst, tytul, MB_OK); };
  ::RozbijKontoWlasne(konto, rekord, k);
}

bool TFrmMain::RozbijKontoKontrahenta(const AnsiString& nazwa, const AnsiString& konto, TRekordMiniBank& rekord) {
  TKomunikatyKonta k;
  k.PytajOkAnuluj = [](const AnsiString& tekst, const AnsiString& tytul) {
    // Going on with a doubtful account is not the default.
    return Komunikat(tekst, tytul, MB_OKCANCEL | MB_DEFBUTTON2) == IDOK;
  };
  return ::RozbijKontoKontrahenta(nazwa, konto, rekord, k);
}

void TFrmMain::ObliczSumeKontrolna(TRekordMiniBank& rekord) { ::ObliczSumeKontrolna(rekord, WagaSumy); }

void TFrmMain::DodajDoSumyKontrolnej(const AnsiString& tekst, double& suma) {
  ::DodajDoSumyKontrolnej(tekst, suma, WagaSumy);
}

bool TFrmMain::ZapiszPrzelew(TRekordMiniBank& rekord) {
  BladZapisu.clear();
  return ::ZapiszPrzelew(PlikEksportu, PlikArchiwum, rekord, &BladZapisu);
}

bool TFrmMain::ZapiszTransfer(TDmTRVKontrahent* kontrahent, const AnsiString& tytul, Extended kwota) {
  // An amount beyond the bank's field is refused before anything is asked
  // or written.
  SprawdzKwotePrzelewu(GroszeKwoty(kwota));
  const int numer = NastepnyNumerPrzelewu(NumerPrzelewu);
  // Cancel at the payee's account aborts the run: nothing is settled and
  // the file keeps no name.
  if (!RozbijKontoKontrahenta(kontrahent->GetNazwa(), kontrahent->GetKonto(), RekordMiniBank)) Abort();
  NumerPrzelewu = numer;
  char kwotaTekst[64];
  std::snprintf(kwotaTekst, sizeof kwotaTekst, "%.2Lf", static_cast<long double>(TxfTools::Round(kwota, 2) + 0.0L));
  RekordMiniBank.Ustaw(1, "1");
  RekordMiniBank.Ustaw(2, IntToStr(NumerPrzelewu));
  RekordMiniBank.Ustaw(13, tytul);
  RekordMiniBank.Ustaw(14, kwotaTekst);
  RekordMiniBank.Ustaw(15, "PLN");
  RekordMiniBank.Ustaw(16, OdbiorcaRekordu(kontrahent->GetNazwa(), kontrahent->GetUlica(), kontrahent->GetKod(),
                                           kontrahent->GetMiasto(), Opcje.KodZrodlowy, Opcje.KodDocelowy));
  ObliczSumeKontrolna(RekordMiniBank);
  // A line that cannot be written fails the run: the user is told, and the
  // file does not get its name.
  if (!ZapiszPrzelew(RekordMiniBank))
    throw Exception("Nie można zapisać przelewu do pliku " + EdPlikEksportu->GetText() + "." +
                    (BladZapisu.empty() ? AnsiString() : "\n" + BladZapisu));
  return true;
}

// ---------------------------------------------------------------- export operations

void TFrmMain::EksportujPojedynczo(TFmTRVProgress* okno) {
  if (WybraneDokumenty.GetIsEmpty()) return;
  // "Yes" to stop ends the run as stopped: no closing message, no file.
  if (!SprawdzKontoFirmy(PlatnikKonto,
                         [](const AnsiString& tekst) { return Komunikat(tekst, "Uwaga", MB_YESNO) == IDYES; }))
    Abort();
  NumerPrzelewu = 0;
  EksportPojedynczy(okno, "Eksport zobowiązań do systemu MiniBank", "Rozliczanie dokumentów",
                    [this](TDmTRVKontrahent* k, const AnsiString& nrDok, TDateTime, Extended kwota) {
                      return ZapiszTransfer(k, TekstRekordu(nrDok, Opcje.KodZrodlowy, Opcje.KodDocelowy, 140),
                                            kwota);
                    });
}

void TFrmMain::EksportujLaczac(TFmTRVProgress* okno) {
  if (WybraneDokumenty.GetIsEmpty()) return;
  NumerPrzelewu = 0;
  pelt::TZasadyLaczenia zasady;
  zasady.WGroszach = false;
  zasady.Limit = 140;
  zasady.Obciecie = 140;
  zasady.KonwertujNumery = true;
  EksportLaczony(okno, zasady, "Eksport zobowiązań do systemu MiniBank",
                 "Suma płatności wybranych faktur dostawcy:\n%s\njest ujemna. Faktury nie zostaną wysłane.",
                 [this](TDmTRVKontrahent* k, const AnsiString& tytul, TDateTime, Extended kwota) {
                   // The joined numbers are in the file's code page already.
                   return ZapiszTransfer(k, OczyscTekstMiniBank(tytul), kwota);
                 });
}

// ---------------------------------------------------------------- settlement

bool TFrmMain::RozliczDokument(int dokId, Extended kwota, TDateTime data) {
  return Rozlicz(OpcjeRozliczeniaPelt("Rozliczono w MultiCash, dokument nr.: ", 1), dokId, kwota, data);
}

}  // namespace jarvet
