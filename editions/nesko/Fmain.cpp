/*
 * Adds a transfer-type choice to the export base form and supplies the base's walks with a writer
 * of Nesko lines. An export first writes the header line and then passes the callback made by
 * Zapis to the base, which calls it for each transfer. KontoFirmy must be loaded by
 * WczytajDaneFirmy beforehand, because the callback copies it into every line. The transfer type
 * lives in the combo box and is kept between runs through the two settings methods.
 */
#include "editions/nesko/Fmain.h"

#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "editions/nesko/FmainPrzelew.h"
#include "export/Cpelt1Lista.h"
#include "qx7files/Mfile.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace nesko {

namespace {

const char* const TekstZapisu = "Eksport zobowiązań do Nesko";
const char* const KomunikatUjemnej =
    "Suma płatności wybranych faktur dostawcy:\n%s\njest ujemna. Faktury nie zostaną wysłane.";
// Pixels for one more row: the panel grows by this step and both new controls move down by it, so
// the three uses belong together.
constexpr int RozstepWierszy = 28;

}  // namespace

TFrmMain* FrmMain = nullptr;

TFrmMain::TFrmMain(TComponent* AOwner) : pelt::TFPeltBase(AOwner, "Nesko") {
  SetName("FrmMain");
  SetCaption("Eksport zobowiązań płatniczych do Systemu Nesko");
  WysokoscPoStarcie = 417;
  RozszerzeniePoStarcie = ".txt";
  // A fourth row of the export-file panel, under the Polish letters.
  PanPlikuEksp->SetHeight(PanPlikuEksp->GetHeight() + RozstepWierszy);
  Label6 = new TLabel(this);
  Label6->SetName("LblTypPrzelewu");
  Label6->SetParent(PanPlikuEksp);
  Label6->SetCaption("Typ przelewu na rachunek obcy:");
  Label6->SetLeft(Label3->GetLeft());
  Label6->SetTop(Label3->GetTop() + RozstepWierszy);
  CBTypPrzelewu = new TComboBox(this);
  CBTypPrzelewu->SetName("CBTypPrzelewu");
  CBTypPrzelewu->SetParent(PanPlikuEksp);
  CBTypPrzelewu->SetStyle(csDropDownList);
  // Right of its caption, which is longer than the other captions of the panel.
  const int lewa = std::max(CBPolskieZnaki->GetLeft(), Label6->GetLeft() + Label6->GetWidth() + 8);
  CBTypPrzelewu->SetBounds(lewa, CBPolskieZnaki->GetTop() + RozstepWierszy, CBPolskieZnaki->GetWidth(),
                           CBPolskieZnaki->GetHeight());
  // The order matters: the index is what the settings store, and index + 1 is the type in the
  // line, so "Tani" is 1 and "Elixir" is 2.
  CBTypPrzelewu->GetItems()->Add("Tani");
  CBTypPrzelewu->GetItems()->Add("Elixir");
  CBTypPrzelewu->SetItemIndex(0);
  // Comes after the panel has been made taller, so that the new height is the one fitted.
  DopasujWysokosc();
}

TFrmMain::~TFrmMain() {
  if (FrmMain == this) FrmMain = nullptr;
}

void TFrmMain::UstawDomyslne() {
  SetCaption("Eksport zobowiązań płatniczych do Systemu Nesko");
  std::error_code blad;
  // With an error code given, current_path does not throw; on failure it returns an empty path and
  // the defaults are still set.
  UstawDomyslneEksportu(vcl::utf8::Left(std::filesystem::current_path(blad).string(), 200), "Nesko.txt",
                        "Pliki Nesko (Nesko*.txt)|Nesko*.txt|Wszystkie pliki (*.*)|*", 0);
  TylkoPrzelew();
  CBDataZDokumentu->SetChecked(true);
  // Called directly, so that the handler's effect does not depend on SetChecked raising a click.
  CBDataZDokumentuClick(CBDataZDokumentu);
  CBDataZPrzelewu->SetChecked(true);
  CBDataZPrzelewuClick(CBDataZPrzelewu);
  CBTypPrzelewu->SetItemIndex(0);
}

void TFrmMain::ZapiszUstawienia(TMConfig* zbior) {
  pelt::TFPeltBase::ZapiszUstawienia(zbior);
  TMCfgParam* p = zbior->GetParams()->Add();
  p->SetName("ParTypPrzelewu");
  p->SetValue(IntToStr(CBTypPrzelewu->GetItemIndex()));
}

void TFrmMain::WczytajUstawienia(TMConfig* zbior) {
  pelt::TFPeltBase::WczytajUstawienia(zbior);
  // A stored value that is no index of the list is ignored.
  TMCfgParam* p = zbior->FindParam("ParTypPrzelewu");
  // Starts out of range, and a missing, unset or non-numeric value leaves the combo as it was.
  // With two items "1" is taken and "2" is refused.
  int indeks = -1;
  if (p && p->Tag == 0 && TryStrToInt(Trim(p->GetValue()), indeks) && indeks >= 0 &&
      indeks < CBTypPrzelewu->GetItems()->GetCount())
    CBTypPrzelewu->SetItemIndex(indeks);
}

void TFrmMain::WczytajDaneFirmy() {
  // Without a database the account keeps its earlier value.
  if (!Baza) return;
  auto zbior = std::make_unique<TMConfig>();
  Baza->WczytajKonfiguracje(zbior.get(), "Firma");
  // A group without "Konto" raises the configuration error.
  AnsiString numerBanku, rachunek;
  RozbijKonto(Trim(zbior->ParamByName("Konto")->GetValue()), numerBanku, rachunek);
  // Assigned last, so an error raised above leaves the old account in place. The bank number from
  // the split is not used.
  KontoFirmy = rachunek;
}

Extended TFrmMain::KwotaOtwarta(TDmTRVDokument* dok) {
  return KwotaDoGrosza(dok->GetZaplacono() - dok->GetDoZaplaty());
}

bool TFrmMain::RozliczDokument(int dokId, Extended kwota, TDateTime data) {
  return Rozlicz(OpcjeRozliczeniaPelt("Rozliczono w Nesko, dokument nr.: ", 4), dokId, kwota, data);
}

// Builds the callback for one run. dzielnik turns the walk's unit into złoty: 1 for single
// documents, 100 for totals in grosze, so 12345 is written as 123.45. The type is captured by
// value here, while the account, file and code pages are read through this at each call, so the
// form must outlive the callback.
TFrmMain::TZapisPrzelewu TFrmMain::Zapis(Extended dzielnik) {
  // The transfer type as chosen when the run started (the combo keeps its
  // state in the object, not in the widget).
  const int typ = CBTypPrzelewu->GetItemIndex() + 1;
  return [this, dzielnik, typ](TDmTRVKontrahent* k, const AnsiString& tytul, TDateTime data, Extended kwota) {
    // False tells the walk that no line was written for this payee.
    if (!KontoOdbiorcyPrzyjete(k)) return false;
    TPrzelew p;
    p.KontoFirmy = KontoFirmy;
    p.KontoOdbiorcy = KontoZTekstu(k->GetKonto());
    p.Nazwa = k->GetNazwa();
    p.Miasto = k->GetMiasto();
    p.Ulica = k->GetUlica();
    p.Kod = k->GetKod();
    p.Kwota = kwota / dzielnik;
    p.TypPrzelewu = typ;
    p.Tytul = tytul;
    p.Data = data;
    PlikEksportu->WriteLine(LiniaPrzelewu(p, Opcje.KodZrodlowy, Opcje.KodDocelowy));
    return true;
  };
}

void TFrmMain::EksportujPojedynczo(TFmTRVProgress* okno) {
  // Tested before the header, so an empty selection writes nothing at all.
  if (WybraneDokumenty.GetIsEmpty()) return;
  PlikEksportu->WriteLine(NaglowekPliku);
  EksportPojedynczy(okno, TekstZapisu, "Rozliczanie wysłanych dokumentów", Zapis(1));
}

void TFrmMain::EksportujLaczac(TFmTRVProgress* okno) {
  if (WybraneDokumenty.GetIsEmpty()) return;
  PlikEksportu->WriteLine(NaglowekPliku);
  pelt::TZasadyLaczenia zasady;
  // Goes together with Zapis(100) below; changing one without the other makes amounts wrong by a
  // factor of 100.
  zasady.WGroszach = true;
  EksportLaczony(okno, zasady, TekstZapisu, KomunikatUjemnej, Zapis(100));
}

}  // namespace nesko
