/*
 * Gives one chosen value of a parameter to a set of contractors. GrupowaZmianaKthParam fills and
 * shows the dialog and, after OK, passes it to ZmienWartoscParametruGrupowo, which takes the
 * parameter, the contractor ids and the chosen value from it and writes its progress back to
 * IleGotowych. The dialog must therefore live until the step has ended. Batches are committed one
 * by one, so an interrupted run leaves the earlier ones changed, and the message afterwards uses
 * IleGotowych to tell how far it came.
 */
#include "contractors/Ftrvgzkp.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvkthp.h"
#include "contractors/Dtrvliko.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "framework/Ftrvprgr.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Okna\\GrupowaZmianaKthParam";
// Shops per transaction.
constexpr int kPartia = 3;

}  // namespace

TFmTRVGrupowaZmianaKthPar::TFmTRVGrupowaZmianaKthPar(TComponent* owner, TDmTRVKthParam* parametr,
                                                     TVelSetOfIntegers* kontrahenci)
    : TFmTRVWDDlgBase(owner), Parametr(parametr), Kontrahenci(kontrahenci) {
  UstawDialogStaly(this, "FmTRVGrupowaZmianaKthPar", "Grupowa zmiana wartości parametru", 400);
  SetClientHeight(112);

  DodajOkIAnuluj("Wykonaj", "Rezygnacja");

  LblPar = NowaEtykieta(this, this, "LblPar", "Parametr:", 8, 12, 70);
  EdPar = NowePole(this, this, "EdPar", 80, 8, 312, 21);
  EdPar->SetReadOnly(true);
  EdPar->SetTabStop(false);
  EdPar->SetColor(clInfoBk);
  EdPar->GetFont()->SetColor(clInfoText);
  // Wypelnij writes the description.
  LblOpis1 = NowaEtykieta(this, this, "LblOpis1", "", 8, 38, 384);
  LblOpis2 = NowaEtykieta(this, this, "LblOpis2", "...wartość:", 8, 62, 70);
  CbWart = NowaListaOkna(this, this, "CbWart", 80, 58, 312, 21);
  CbWart->SetStyle(csDropDownList);
  CbWart->SetTabStop(true);
  LblOpis2->SetFocusControl(CbWart);
  SetActiveControl(CbWart);
}

// Must run before OdswiezKontrolki, as the list needs its items before one can be selected. The
// items stand in the order of the parameter's values, and DaneDoKontrolki and KontrolkaDoDanych
// rely on equal positions.
void TFmTRVGrupowaZmianaKthPar::Wypelnij() {
  EdPar->SetText(Parametr->GetNazwa());
  // A null set counts as 0, which takes the plural wording like any number other than 1.
  const int ile = Kontrahenci ? Kontrahenci->GetCount() : 0;
  AnsiString opis = "Dla ";
  if (ile == 1)
    opis += "zaznaczonego kontrahenta ";
  else
    opis += "zaznaczonych " + IntToStr(ile) + " kontrahentów ";
  LblOpis1->SetCaption(opis + "ustaw wybraną...");
  CbWart->GetItems()->Clear();
  for (int i = 0; i < Parametr->GetIloscWartosci(); ++i) CbWart->GetItems()->Add(Parametr->GetTekstWartosci(i));
}

void TFmTRVGrupowaZmianaKthPar::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == CbWart) {
    // With value ids 7, 9 and 12 and 9 chosen, the index is 1; an id that is not among them leaves
    // the list without a selection.
    int indeks = -1;
    for (int i = 0; i < Parametr->GetIloscWartosci(); ++i)
      if (Parametr->GetIdWartosci(i) == WybranyKPWId) {
        indeks = i;
        break;
      }
    CbWart->SetItemIndex(indeks);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVGrupowaZmianaKthPar::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == CbWart) {
    const int i = CbWart->GetItemIndex();
    // The range test turns an empty selection into -1, the value that keeps "OK" disabled.
    WybranyKPWId = i >= 0 && i < Parametr->GetIloscWartosci() ? Parametr->GetIdWartosci(i) : -1;
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVGrupowaZmianaKthPar::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == CbWart && !ctrlEnter && !CbWart->GetDroppedDown() && CbWart->GetItemIndex() >= 0) {
    przejdzDalej = false;
    // The choice made by keys is taken first, so "OK" sees it.
    ZatwierdzBiezacaKontrolke();
    UstawStan();
    if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVGrupowaZmianaKthPar::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
  if (TMStatusButton* ok = pasek->FindButton("OK")) {
    // Enter is named only while the list is active, because EnterWKontrolce presses "OK" from that
    // control alone.
    ok->SetShortCutText(GetAktywnaKontrolka() == CbWart ? "F2, Enter" : "");
    ok->SetEnabled(WybranyKPWId >= 0);
  }
}

bool TFmTRVGrupowaZmianaKthPar::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                bool dozwolony) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    // A choice still pending in the list is taken over first, so the test below judges the current
    // one.
    ZatwierdzKontrolki();
    if (WybranyKPWId < 0) return false;
    SetModalResult(mrOk);
    return true;
  }
  // "Anuluj" and the rest as in any dialog ("OK" is answered above).
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void ZmienWartoscParametruGrupowo(TFmTRVGrupowaZmianaKthPar* dialog, TFmTRVProgress* postep) {
  TDmTRVKthParam* parametr = dialog->Parametr;
  TVelSetOfIntegers* kontrahenci = dialog->Kontrahenci;
  const int wybrany = dialog->WybranyKPWId;
  postep->UstawTekst1("Grupowa zmiana wartości parametru");
  // The values of the parameter: the chosen one must be among them.
  TVelSetOfIntegers wartosciParametru(100);
  AnsiString tekstWybranej;
  bool jest = false;
  for (int i = 0; i < parametr->GetIloscWartosci(); ++i) {
    const int id = parametr->GetIdWartosci(i);
    // A value with a negative id is left out, so it can neither be the chosen one nor be removed
    // from a shop.
    if (id < 0) continue;
    wartosciParametru.Add(id);
    if (id == wybrany && !jest) {
      jest = true;
      tekstWybranej = parametr->GetTekstWartosci(i);
    }
  }
  // No transaction has been started here yet, so this way out has nothing to roll back.
  if (!jest) Abort();
  postep->UstawTekst2(parametr->GetNazwa() + " = " + tekstWybranej);
  postep->UstawTekst3("");
  postep->UstawProcent(-1);

  TTRVBazaDanych* baza = parametr->Wykazy->Baza;
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, parametr->Wykazy);
  const int n = kontrahenci ? kontrahenci->GetCount() : 0;
  baza->StartTransakcji();
  try {
    // The loop makes one pass beyond the last contractor so that j == n can close the last batch.
    // With seven contractors the block below runs at j = 0, 3, 6 and 7 and shows 0, 42, 85 and 100
    // percent.
    for (int j = 0;; ++j) {
      if (j % kPartia == 0 || j == n) {
        postep->UstawProcent(n > 0 ? j * 100 / n : 100);
        baza->KoniecTransakcji();
        // Set after the commit, so contractors of a batch that is rolled back are not counted.
        dialog->IleGotowych = j;
        baza->StartTransakcji();
        // A stop takes effect here, where the finished batch is committed and the new transaction
        // is still empty.
        if (postep->CzyPrzerwano()) Abort();
      }
      if (j >= n) break;
      kontrahent->Wczytaj(kontrahenci->GetValues(j));
      // Contractors that are not shops are passed over but still count in j, and so in the
      // percentage and in IleGotowych.
      if (!kontrahent->CzySklep()) continue;
      TVelSetOfIntegers* wartosci = kontrahent->GetWartosciParametrow();
      bool zmiana = false;
      // Goes from the end so that a deletion does not shift the positions still to be visited. If
      // the parameter has values 7, 9 and 12, 9 is chosen and the shop holds 3, 7 and 12, then 12
      // and 7 go, 3 stays as another parameter's value, and 9 is added below.
      for (int i = wartosci->GetCount() - 1; i >= 0; --i) {
        const int id = wartosci->GetValues(i);
        if (id != wybrany && wartosciParametru.Contains(id)) {
          wartosci->Delete(i);
          zmiana = true;
        }
      }
      if (!wartosci->Contains(wybrany)) {
        wartosci->Add(wybrany);
        zmiana = true;
      }
      if (zmiana) kontrahent->Zapisz();
    }
    // Ends the transaction opened in the pass with j == n, which holds no changes.
    baza->KoniecTransakcji();
  } catch (...) {
    // A failing rollback is added to the error, not put in its place.
    CleanUpAndRethrow([baza] {
      // The error may have come between a commit and the next start, when no transaction is open.
      if (baza->GetCzyWTransakcji()) baza->WycofTransakcji();
    });
  }
}

bool GrupowaZmianaKthParam(TDmTRVKthParam* parametr, TVelSetOfIntegers* kontrIds) {
  auto dialog = std::make_unique<TFmTRVGrupowaZmianaKthPar>(nullptr, parametr, kontrIds);
  dialog->WczytajUstawieniaOkna(kKlucz, nullptr);
  dialog->Wypelnij();
  dialog->OdswiezKontrolki();
  const bool ok = dialog->ShowModal() == mrOk;
  dialog->ZapiszUstawieniaOkna(kKlucz, nullptr);
  if (ok) {
    TFmTRVGrupowaZmianaKthPar* d = dialog.get();
    d->IleGotowych = 0;
    if (!UruchomZPostepem(parametr->Wykazy, true, nullptr,
                          [d](TFmTRVProgress* postep) { ZmienWartoscParametruGrupowo(d, postep); }))
      Application->MessageBox("Operacja została przerwana.\r\n" +
                                  OpisPrzerwanejOperacji(d->IleGotowych, kontrIds ? kontrIds->GetCount() : 0),
                              "Grupowa zmiana wartości parametru", MB_OK | MB_ICONWARNING);
  }
  return ok;
}

void ZainstalujGrupowaZmianeKthParam() { UstawGrupowaZmianeParametruKth(GrupowaZmianaKthParam); }
