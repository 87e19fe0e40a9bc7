/*
 * Sets one kitchen printer number on many marked goods, leaving out those whose number the head
 * office imposes. GrupowaZmianaDrukarkiKuchennej drives the order: AnalizaBlokad under a progress
 * window, then the dialog, then ZmianaNumerow and a summary. The steps share the dialog's fields:
 * the analysis fills BezBlokady, which the confirmation counts and the update uses, and NrDrukarki
 * carries the choice, with 0 for no printer.
 */
#include "goods/catalogue/Ftrvgzdk.h"

#include "context/Dwykazy.h"
#include "context/Utrvrepl.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "controls/Veledit.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "goods/Utrvprtw.h"
#include "goods/classification/Utrvgrzm.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kTytul = "Grupowa zmiana nr drukarki kuchennej";
const char* const kKlucz = "Okna\\GrupowaZmianaDrukarkiKuchennej";
// The replication attribute of the printer number.
constexpr int kAtrybutNrDrukarki = 15;
// A read of more goods takes them all.
constexpr int kNajwiecejIdow = 255;
// Rows of the analysis between two looks at the stop request.
constexpr int kCoIleWierszy = 250;

// Numbers outside 1 to 8 read as no choice, so 8 gives "8" while 0 and 9 give "nie wybrano".
AnsiString TekstNumeru(int nr) { return nr >= 1 && nr <= 8 ? IntToStr(nr) : AnsiString("nie wybrano"); }

TLabel* Etykieta(TComponent* owner, TWinControl* rodzic, const char* nazwa, const char* tekst, int top) {
  return NowaEtykieta(owner, rodzic, nazwa, tekst, 8, top, 250);
}

}  // namespace

TFmTRVGrupowaZmianaDrukarkiKuchennej::TFmTRVGrupowaZmianaDrukarkiKuchennej(TComponent* owner, TDmTRVWDWykazy* wykazy,
                                                                           TVelSetOfIntegers* zaznaczone)
    : TFmTRVGrupowaZmianaTowarow(owner, wykazy, zaznaczone) {
  UstawDialogStaly(this, "FmTRVGrupowaZmianaDrukarkiKuchennej", "Grupowa zmiana numeru drukarki kuchennej", 360);
  SetClientHeight(124);

  DodajOkIAnuluj("Wykonaj", "Rezygnacja");

  DodajLiczniki(250, 264, 80, "LblBezBlokady", "w tym bez blokady numeru drukarki:");
  DodajLinie("Bevel2", 64);
  LblNumer = Etykieta(this, this, "LblNumer", "Nowy numer drukarki kuchennej:", 78);
  CbNumer = new TTRVComboBox(this);
  CbNumer->SetName("CbNumer");
  CbNumer->SetParent(this);
  CbNumer->SetBounds(264, 74, 88, 21);
  CbNumer->SetStyle(csDropDownList);
  CbNumer->SetTabStop(true);
  // Two events report a choice: closing the list covers a pick from it, and leaving the control
  // covers a change made with the keys while the list was closed.
  CbNumer->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  CbNumer->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  LblNumer->SetFocusControl(CbNumer);
  SetActiveControl(CbNumer);
}

// The position in the list is the printer number itself: "nie wybrano" stands at 0 and "3" at 3.
// KontrolkaDoDanych relies on this, so the order must not change.
void TFmTRVGrupowaZmianaDrukarkiKuchennej::WypelnijNumery() {
  TStrings* pozycje = CbNumer->GetItems();
  pozycje->Clear();
  pozycje->Add("nie wybrano");
  for (int i = 1; i <= 8; ++i) pozycje->Add(IntToStr(i));
  CbNumer->SetItemIndex(NrDrukarki);
}

void TFmTRVGrupowaZmianaDrukarkiKuchennej::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka != CbNumer) {
    TFmTRVGrupowaZmianaTowarow::KontrolkaDoDanych(kontrolka);
    return;
  }
  const int i = CbNumer->GetItemIndex();
  // With nothing selected the index is -1, which becomes 0, the same as "nie wybrano".
  NrDrukarki = i >= 1 && i <= 8 ? i : 0;
}

void TFmTRVGrupowaZmianaDrukarkiKuchennej::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka != CbNumer) {
    TFmTRVGrupowaZmianaTowarow::DaneDoKontrolki(kontrolka);
    return;
  }
  const int ile = CbNumer->GetItems()->GetCount();
  // The number is fitted to the items present. With the nine items filled in, 3 selects index 3;
  // with an empty list, 3 is cut to -1, which selects nothing.
  int i = NrDrukarki;
  if (i >= ile) i = ile - 1;
  if (i < 0) i = ile > 0 ? 0 : -1;
  CbNumer->SetItemIndex(i);
}

bool TFmTRVGrupowaZmianaDrukarkiKuchennej::PotwierdzZmiane() {
  // The question counts the goods that will be processed, not those marked: with 10 marked and 3
  // locked it asks about 7.
  const int ile = BezBlokady.GetCount();
  // A password not passed raises: the dialog stays open.
  return PotwierdzHaslem("Czy ustawić teraz numer drukarki kuchennej na wartość \"" + TekstNumeru(NrDrukarki) +
                             "\"\r\ndla " + IntToStr(ile) + (ile == 1 ? " towaru ?" : " towarów ?"),
                         kTytul);
}

// Starts from the full marked set and takes locked goods out of it, so each early return after the
// copy means that no lock applies. It must finish before BezBlokady is used.
void AnalizaBlokad(TFmTRVGrupowaZmianaDrukarkiKuchennej* dialog, TFmTRVProgress* postep) {
  postep->RozpocznijEtap(kTytul, "Analiza blokad z centrali...");
  TVelSetOfIntegers* zaznaczone = dialog->Zaznaczone;
  dialog->BezBlokady.CopySet(zaznaczone);
  dialog->IleZablokowanych = 0;
  TDmTRVWDWykazy* wykazy = dialog->Wykazy;
  int nrSklepu = 0, iloscSklepow = 0;
  if (!wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false) || !zaznaczone || zaznaczone->GetCount() == 0) return;

  TTRVAtrybutyReplikacji zBlokada, zawsze;
  ZbioryAtrybutowReplikacji(wykazy, zBlokada, zawsze);
  // The attribute can be imposed on goods regardless of their own flag, or only on those with
  // BlokZmian set. If neither set holds it, the query is not needed.
  const bool narzuconyZawsze = zawsze.Zawiera(kAtrybutNrDrukarki);
  const bool narzuconyZBlokada = zBlokada.Zawiera(kAtrybutNrDrukarki);
  if (!narzuconyZawsze && !narzuconyZBlokada) return;

  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  AnsiString sql = "select TowId, BlokZmian from Towar where CKU <> ''\r\n";
  // Up to 255 marked goods are listed in the query. From 256 on the condition is left out, and the
  // test against BezBlokady in the loop drops the goods that were not marked.
  if (zaznaczone->GetCount() <= kNajwiecejIdow) sql += "and TowId in (" + ListaIdowTowarow(zaznaczone) + ")\r\n";
  q.GetSQL()->SetText(sql + "order by TowId");
  q.Open();
  for (int i = 0; !q.GetEof(); ++i, q.Next()) {
    // The stop request is looked at on row 0 and then every 250 rows. Abort leaves by an
    // exception, with the set only partly reduced.
    if (i % kCoIleWierszy == 0 && postep->CzyPrzerwano()) Abort();
    const int towId = q.FieldByName("TowId")->GetAsInteger();
    if (!dialog->BezBlokady.Contains(towId)) continue;
    // If the attribute is imposed only through the lock, goods with BlokZmian 0 stay in the set
    // and those with 1 are removed and counted.
    if (narzuconyZawsze || q.FieldByName("BlokZmian")->GetAsInteger() != 0) {
      dialog->BezBlokady.Remove(towId);
      ++dialog->IleZablokowanych;
    }
  }
}

void ZmianaNumerow(TFmTRVGrupowaZmianaDrukarkiKuchennej* dialog, TFmTRVProgress* postep) {
  postep->RozpocznijEtap(kTytul);
  // The counters are cleared before the early return, so an empty set reports zeros.
  dialog->IleZmienionych = dialog->IlePominietych = 0;
  const TVelSetOfIntegers& bezBlokady = dialog->BezBlokady;
  if (bezBlokady.GetCount() == 0) return;

  const int nr = dialog->NrDrukarki;
  // No choice is written as a database null, not as 0: number 4 gives the SQL text "4", and 0
  // gives "null".
  const bool wybrany = nr >= 1 && nr <= 8;
  ZmienKolumneTowarow(dialog->Wykazy->Baza, postep, bezBlokady,
                      {"NrDrukarki", nr, wybrany ? IntToStr(nr) : AnsiString("null"), "Odczyt aktualnych numerów...",
                       "Aktualizacja numerów..."},
                      dialog->IleZmienionych, dialog->IlePominietych);
}

// Returns false when the right or the marking is missing or the dialog is not accepted, and true
// once the change has been run, even if it was interrupted. A stopped analysis and a fully locked
// selection leave through Abort instead.
bool GrupowaZmianaDrukarkiKuchennej(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone, int /*towarBiezacy*/) {
  if (!wykazy->Baza->GetUprawnienia()->Contains(PrawoEdycji) || !ZaznaczonoTowary(zaznaczone, kTytul)) return false;
  auto dialog = std::make_unique<TFmTRVGrupowaZmianaDrukarkiKuchennej>(nullptr, wykazy, zaznaczone);
  TFmTRVGrupowaZmianaDrukarkiKuchennej* d = dialog.get();
  // An unfinished analysis must not go on to the dialog, because locked goods not yet reached
  // would still count as free.
  if (!UruchomZPostepem(wykazy, true, nullptr, [d](TFmTRVProgress* postep) { AnalizaBlokad(d, postep); })) Abort();
  // This is only a warning; the work goes on with the goods that remain.
  if (d->IleZablokowanych > 0)
    Application->MessageBox(
        "Zaznaczono towary, dla których centrala sieci narzuca numer drukarki kuchennej.\r\n"
        "Dla takich towarów zmiana w sklepie jest zablokowana.\r\n"
        "Zmiana powinna zostać przeprowadzona w centrali i przereplikowana na sklepy.\r\n",
        "Towary z centralną blokadą numeru drukarki kuchennej", MB_OK | MB_ICONWARNING);
  if (d->BezBlokady.GetCount() == 0) {
    Application->MessageBox("Wszystkie zaznaczone towary mają zablokowaną zmianę numeru drukarki.", kTytul,
                            MB_OK | MB_ICONWARNING);
    Abort();
  }
  // The list has to be filled before the dialog is shown, since the constructor leaves it empty.
  d->WypelnijNumery();
  if (!d->Pokaz(kKlucz)) return false;
  d->IleZmienionych = d->IlePominietych = 0;
  // An interrupted run still reaches the summary: koniec selects the wording at its start and end,
  // and the counters supply the figures.
  const bool koniec = UruchomZPostepem(wykazy, true, nullptr, [d](TFmTRVProgress* postep) { ZmianaNumerow(d, postep); });
  AnsiString komunikat = WynikZmianyGrupowej(koniec);
  komunikat += "Zmieniono numer drukarki na \"" + TekstNumeru(d->NrDrukarki) +
               "\" dla tylu towarów: " + IntToStr(d->IleZmienionych) + ".\r\n";
  komunikat += "Tyle towarów pominięto: " + IntToStr(d->IlePominietych) +
               " bo już miały taki numer drukarki kuchennej.\r\n";
  komunikat += ResztaZmianyGrupowej(koniec);
  Application->MessageBox(komunikat, kTytul, MB_OK | MB_ICONINFORMATION);
  return true;
}
