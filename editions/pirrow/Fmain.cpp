#include "editions/pirrow/Fmain.h"

#include "contractors/Dtrvkont.h"
#include "documents/Dtrvdok.h"
#include "editions/pirrow/FmainZlecenie.h"
#include "export/Cpelt1Lista.h"
#include "export/FmainPojedynczo.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/Utf8.h"

#include <filesystem>
#include <system_error>

namespace pirrow {

namespace {

const char* const TekstZapisu = "Eksport zobowiązań do Systemu DefCom 2000";
const char* const TekstRozliczenia = "Rozliczanie dokumentów";

}  // namespace

TFrmMain* FrmMain = nullptr;

TFrmMain::TFrmMain(TComponent* AOwner) : pelt::TFPeltBase(AOwner, "Pirrow") {
  SetName("FrmMain");
  SetCaption("Eksport zobowiązań płatniczych do systemu DefCom 2000");
  // Orders written without settlement stay in the file after a stop.
  ZachowajNierozliczone = true;
  // The code page is not offered: its row goes.
  Label3->SetVisible(false);
  CBPolskieZnaki->SetVisible(false);
  PanPlikuEksp->SetHeight(CBPolskieZnaki->GetTop());
  // Documents are settled on the day of the export: the settlement-date
  // options stand greyed.
  GBDataRozliczeniaDok->SetEnabled(false);
  DopasujWysokosc();
}

TFrmMain::~TFrmMain() {
  if (FrmMain == this) FrmMain = nullptr;
}

void TFrmMain::UstawDomyslne() {
  SetCaption("Eksport zobowiązań płatniczych do systemu DefCom 2000");
  std::error_code blad;
  UstawDomyslneEksportu(
      vcl::utf8::Left(std::filesystem::current_path(blad).string(), 200), "Przelewy.txt",
      "Pliki DefCom (Przelewy*.txt)|Przelewy*.txt|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*", 1);
  TylkoPrzelew();
  CBDataZDokumentu->SetChecked(true);
  CBDataZDokumentuClick(CBDataZDokumentu);
}

void TFrmMain::WczytajUstawienia(TMConfig* zbior) {
  pelt::TFPeltBase::WczytajUstawienia(zbior);
  KodDocelowy = 1;
  CBPolskieZnaki->SetItemIndex(1);
}

void TFrmMain::RozbijKonto(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek) {
  pirrow::RozbijKonto(konto, numerBanku, rachunek);
}

void TFrmMain::ZamienSeparatory(AnsiString& tekst) { pirrow::ZamienSeparatory(tekst); }

bool TFrmMain::RozliczDokument(int dokId, Extended kwota, TDateTime data) {
  return Rozlicz(OpcjeRozliczeniaPelt("Rozliczono w DefCom2000, dokument nr.: ", 1), dokId, kwota, data);
}

bool TFrmMain::RozliczDokumentyKontrahenta(int kontrId, const TVelSetOfIntegers* dokumenty, TDateTime data) {
  if (IndeksNaLiscie(kontrId, Lista2) >= 0) return true;
  // The system has always written this text with the doubled "w".
  TOpcjeRozliczenia opcje = OpcjeRozliczeniaPelt("Rozliczono w w DefCom2000, dokument nr.: ", 1);
  opcje.DataZPrzelewu = false;
  opcje.DataRozliczenia = data;
  // The open amount of the document as the settlement read it.
  opcje.KwotaDokumentu = [this](TDmTRVDokument* dok, Extended& grosze) {
    grosze = GroszeKwoty(KwotaOtwarta(dok));
    return true;
  };
  return ::RozliczDokumentyKontrahenta(Wykazy, opcje, kontrId, dokumenty, nullptr, -1, -1, &Rozliczone);
}

void TFrmMain::SprawdzKontoWlasne() {
  const TPytanie pytaj = [](const AnsiString& tekst) { return Komunikat(tekst, "Uwaga", MB_YESNO) == IDYES; };
  if (!pirrow::SprawdzKontoFirmy(PlatnikNumerBanku, pytaj)) Abort();
}

bool TFrmMain::KontoOdbiorcy(TDmTRVKontrahent* kontrahent, AnsiString& konto) {
  AnsiString reszta;
  pirrow::RozbijKonto(kontrahent->GetKonto(), konto, reszta);
  // Sending to a doubtful account is not the default.
  return ::SprawdzKontoKontrahenta(kontrahent->GetNazwa(), konto, konto, [](const AnsiString& tekst) {
    return Komunikat(tekst, "Uwaga", MB_YESNO | MB_DEFBUTTON2) == IDYES;
  });
}

void TFrmMain::ZapiszZlecenie(TDateTime data, Extended kwota, const AnsiString& konto, const AnsiString& tytul) {
  PlikEksportu->WriteLine(
      LiniaZlecenia(data, kwota, PlatnikNumerBanku, konto, tytul, Opcje.KodZrodlowy, Opcje.KodDocelowy));
}

void TFrmMain::EksportujPojedynczo(TFmTRVProgress* okno) {
  if (WybraneDokumenty.GetIsEmpty()) return;
  SprawdzKontoWlasne();
  // Settled today, whatever the settlement-date options say.
  Opcje.DataZPrzelewu = false;
  Opcje.DataRozliczenia = Date();
  // Suppliers whose account the user accepted in this run.
  Lista1.Clear();
  PlikEksportu->WriteLine(NaglowekPliku);
  EksportPojedynczy(okno, TekstZapisu, TekstRozliczenia,
                    [this](TDmTRVKontrahent* k, const AnsiString& tytul, TDateTime data, Extended kwota) {
                      AnsiString konto, reszta;
                      pirrow::RozbijKonto(k->GetKonto(), konto, reszta);
                      if (!CzyPoprawneNRB(konto) && IndeksNaLiscie(k->GetId(), Lista1) < 0) {
                        if (!KontoOdbiorcy(k, konto)) return false;
                        Lista1.Add(k->GetId());
                      }
                      ZapiszZlecenie(data, kwota, konto, tytul);
                      return true;
                    });
}

void TFrmMain::EksportujLaczac(TFmTRVProgress* okno) {
  SprawdzKontoWlasne();
  if (WybraneDokumenty.GetIsEmpty()) return;
  const TDateTime dzis = Date();
  PlikEksportu->WriteLine(NaglowekPliku);
  GromadzLaczenie(okno, pelt::TZasadyLaczenia{});
  // One order per supplier; Lista2 gathers those not to be settled.
  const int ilosc = static_cast<int>(Laczenie.size());
  Lista2.Clear();
  {
    pelt::TPostepPelt postep(okno, TekstZapisu, ilosc);
    auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
    for (int k = 0; k < ilosc; ++k) {
      postep.Krok(k);
      const pelt::RekordLaczenia& r = Laczenie[static_cast<size_t>(k)];
      kontrahent->Wczytaj(r.KontrId);
      // The sign of the total to the grosz, never of a floating sum.
      const Extended suma = pelt::KwotaLaczenia(r, pelt::TZasadyLaczenia{});
      if (suma < 0) {
        Lista2.Add(r.KontrId);
        Komunikat("Suma płatności wybranych faktur dostawcy:\n" + vcl::utf8::Left(kontrahent->GetNazwa(), 70) +
                      "\njest ujemna. Faktury nie zostaną wysłane.",
                  "UWAGA", MB_OK);
        continue;
      }
      AnsiString konto;
      if (!KontoOdbiorcy(kontrahent.get(), konto)) {
        Lista2.Add(r.KontrId);
        continue;
      }
      ZapiszZlecenie(r.Data, suma, konto, r.Tytul);
      // The supplier's documents are settled right after its order, with
      // the run's record.
      Przebieg.Zapisano();
      if (Opcje.Rozliczaj)
        RozliczWPrzebiegu([&] {
          const size_t przed = Rozliczone.size();
          RozliczDokumentyKontrahenta(r.KontrId, &WybraneDokumenty, dzis);
          return static_cast<int>(Rozliczone.size() - przed);
        });
    }
  }
}

}  // namespace pirrow
