/*
 * Sets one parameter value on the marked goods whose category uses that parameter.
 * GrupowaZmianaWartosciParametru checks the right and the marking, then AnalizaKategorii fills
 * BezBlokady, the dialog collects NowaWartosc, and ZmianaWartosci writes it to TowWartosc. The
 * dialog object carries the state between these steps: BezBlokady must be filled before the dialog
 * is shown, since its counter and question read it, and NowaWartosc must be settled before the
 * write. The numbers of changed and skipped goods go back through the dialog for the closing
 * report.
 */
#include "goods/classification/Ftrvgzpa.h"

#include "context/Dwykazy.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "goods/Utrvprtw.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvpars.h"
#include "goods/classification/Utrvgrzm.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mupdate.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <memory>

namespace {

const char* const kTytul = "Grupowa zmiana wartości parametru";
const char* const kKlucz = "Okna\\GrupowaZmianaParametru";
// Goods per transaction.
constexpr int kPartia = 100;
// A read of more goods takes them all.
constexpr int kNajwiecejIdow = 255;
// The stamps of the goods of a batch.
void Stemple(TTRVBazaDanych* baza, const TVelSetOfIntegers& partia, bool centrala) {
  // Runs inside the batch's open transaction, so the stamps and the values they announce are
  // committed or rolled back together. The batch must not be empty, because its ids fill an SQL
  // "in" list.
  const AnsiString idy = ListaIdowTowarow(&partia);
  baza->ExecSQL("update Towar set Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId in (" + idy + ")\r\n");
  if (centrala) baza->ExecSQL("update SklepFlagi set ZmianaIstotna = getdate() where TowId in (" + idy + ")\r\n");
}

}  // namespace

TFmTRVGrupowaZmianaWartosciParametru::TFmTRVGrupowaZmianaWartosciParametru(TComponent* owner, TDmTRVWDWykazy* wykazy,
                                                                           TVelSetOfIntegers* zaznaczone,
                                                                           TDmTRVParametr* parametr)
    : TFmTRVGrupowaZmianaTowarow(owner, wykazy, zaznaczone), Parametr(parametr) {
  UstawDialogStaly(this, "FmTRVGrupowaZmianaWartosciParametru", kTytul, 480);
  SetClientHeight(148);

  DodajOkIAnuluj("Ustaw wartość parametru", "Rezygnacja");

  DodajLiczniki(370, 384, 88, "LblBezBlokady1", "w tym z kategorii używających wybranego parametru:");
  LblNowaWartosc = NowaEtykieta(this, this, "LblNowaWartosc",
                                "Nowa wartość parametru " + (Parametr ? Parametr->GetNazwa() : AnsiString()) + ":", 8,
                                68, 464);
  PanParametry = new TPanel(this);
  PanParametry->SetName("PanParametry");
  PanParametry->SetParent(this);
  PanParametry->SetBounds(8, 88, 464, 30);
  PanParametry->SetBevelOuter(bvNone);
  PanParametry->SetCaption("");

  Parametry = new TFmTRVParametry(this);
  Parametry->SetParent(PanParametry);
  Parametry->SetAlign(alClient);
  Parametry->Show();
}

// The editor is destroyed here, while the dialog its handlers capture is still whole, instead of
// being left to the owner's later clean-up.
TFmTRVGrupowaZmianaWartosciParametru::~TFmTRVGrupowaZmianaWartosciParametru() {
  delete Parametry;
  Parametry = nullptr;
}

void TFmTRVGrupowaZmianaWartosciParametru::ZbudujEdytor() {
  const int parId = Parametr->GetId();
  const AnsiString nazwa = Parametr->GetNazwa();
  if (Parametr->CzyZakres()) {
    const int wMin = Parametr->GetWartMin();
    // std::clamp needs a lower bound not above the upper one, so a maximum below the minimum is
    // raised to it: limits 5 and 3 leave the single value 5. The starting 0 moves to 2 in a range
    // of 2 to 9.
    const int wMax = std::max(wMin, Parametr->GetWartMax());
    NowaWartosc = std::clamp(NowaWartosc, wMin, wMax);
    Parametry->DodajParametrZakres(parId, nazwa, wMin, wMax);
  } else {
    TStringList teksty;
    TVelListOfIntegers wartosci;
    OferowaneWartosci(Parametr, teksty, wartosci, NowaWartosc);
    Parametry->DodajParametrLista(parId, nazwa, &teksty, &wartosci);
  }
  Parametry->PokazParametr(0);
  Parametry->UlozParametry(false);
}

void TFmTRVGrupowaZmianaWartosciParametru::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == Parametry) {
    // With the handlers off, building the editor cannot read or overwrite NowaWartosc through
    // them. They go on again before OdswiezParametry, which can then fetch the current value.
    Parametry->OnGetWartosc = nullptr;
    Parametry->OnSetWartosc = nullptr;
    if (Parametry->GetIlosc() == 0) ZbudujEdytor();
    Parametry->OnGetWartosc = [this](TObject*, int, int& w) { w = NowaWartosc; };
    Parametry->OnSetWartosc = [this](TObject*, int, int w) { NowaWartosc = w; };
    Parametry->OdswiezParametry();
  }
  TFmTRVGrupowaZmianaTowarow::DaneDoKontrolki(kontrolka);
}

bool TFmTRVGrupowaZmianaWartosciParametru::PotwierdzZmiane() {
  const int ile = BezBlokady.GetCount();
  // A password not passed raises: the dialog stays open.
  return PotwierdzHaslem(
      "Czy ustawić taką wartość parametru dla " + IntToStr(ile) + (ile == 1 ? " towaru" : " towarów") + " ?", kTytul);
}

// A zero from PobierzWartosciDomyslne leaves BezBlokady empty, which the caller reports as no
// suitable goods. Otherwise two lookups are joined per item: goods id to category id, then
// category id among those with the parameter; an item missing from the first is left out.
void AnalizaKategorii(TFmTRVGrupowaZmianaWartosciParametru* dialog, TFmTRVProgress* postep) {
  postep->RozpocznijEtap("Analiza kategorii i parametrów");
  dialog->BezBlokady.Clear();
  TVelIntegerIndex kategorie(100);
  if (dialog->Parametr->PobierzWartosciDomyslne(&kategorie) == 0) return;
  TVelIntegerIndex towKat(1000);
  dialog->Wykazy->BuforTowarow->SpiszSlownikTowId2KatId(&towKat);
  const TVelSetOfIntegers* zaznaczone = dialog->Zaznaczone;
  for (int i = 0; i < zaznaczone->GetCount(); ++i) {
    const int towId = zaznaczone->GetValues(i);
    int katId = -1;
    if (towKat.Contains(towId, katId) && kategorie.Contains(katId)) dialog->BezBlokady.Add(towId);
  }
}

void ZmianaWartosci(TFmTRVGrupowaZmianaWartosciParametru* dialog, TFmTRVProgress* postep) {
  postep->RozpocznijEtap("Zmiana wartości parametru");
  const TVelSetOfIntegers& bezBlokady = dialog->BezBlokady;
  const int wybranych = bezBlokady.GetCount();
  if (wybranych == 0) return;
  int iloscSklepow = 0;
  const bool centrala = dialog->Wykazy->CzyCentralaSieci(iloscSklepow, false);
  TTRVBazaDanych* baza = dialog->Wykazy->Baza;
  const AnsiString parId = IntToStr(dialog->Parametr->GetId());
  const AnsiString wartosc = IntToStr(dialog->NowaWartosc);

  postep->UstawTekst2("Analiza dotychczasowych wartości parametru...");
  TKMQuery q;
  baza->PowiazQuery(&q);
  // The inner select gives NULL both for an item without a row in TowWartosc and for a row holding
  // NULL, so the write below has to tell these two apart.
  AnsiString sql = "select TowId,\r\n (select Wartosc from TowWartosc where TowId = Towar.TowId and ParId = " + parId +
                   ") as Wartosc\r\nfrom Towar\r\n";
  // 255 goods still go into the "in" list; with 256 the clause is dropped, the whole of Towar is
  // read, and the Contains test in the loop picks out the goods.
  if (wybranych <= kNajwiecejIdow) sql += "where TowId in (" + ListaIdowTowarow(&bezBlokady) + ")\r\n";
  q.GetSQL()->SetText(sql + "order by TowId\r\n");
  q.Open();
  if (postep->CzyPrzerwano()) Abort();

  postep->UstawTekst2("Modyfikacja wartości parametru...");
  postep->UstawProcent(0);
  // A row whose value is NULL is updated; the insert only adds a missing one.
  TMUpdate uzupelnij;
  baza->PowiazQuery(&uzupelnij);
  TVelSetOfIntegers partia(kPartia);
  baza->StartTransakcji();
  try {
    for (q.First(); !q.GetEof(); q.Next()) {
      const int towId = q.FieldByName("TowId")->GetAsInteger();
      if (!bezBlokady.Contains(towId)) continue;
      TMField* pole = q.FieldByName("Wartosc");
      if (!pole->GetIsNull() && pole->GetAsInteger() == dialog->NowaWartosc) {
        ++dialog->IlePominietych;
        continue;
      }
      // A full batch is closed when the next item to change turns up, before that item is written,
      // so the item belongs to the new transaction. With 250 goods to change, the commits come at
      // the 101st and the 201st, and the last 50 goods are committed after the loop.
      if (partia.GetCount() >= kPartia) {
        Stemple(baza, partia, centrala);
        baza->KoniecTransakcji();
        // Counted after the commit, so a batch that is rolled back stays out of the report.
        dialog->IleZmienionych += partia.GetCount();
        partia.Clear();
        baza->StartTransakcji();
        // Skipped and changed goods are both part of wybranych, which is not zero here: 30 skipped
        // and 100 changed out of 250 give 52 percent.
        postep->UstawProcent((dialog->IlePominietych + dialog->IleZmienionych) * 100 / wybranych);
        if (postep->CzyPrzerwano()) Abort();
      }
      const AnsiString id = IntToStr(towId);
      const AnsiString aktualizacja =
          "update TowWartosc set Wartosc = " + wartosc + "\r\nwhere TowId = " + id + " and ParId = " + parId + "\r\n";
      if (!pole->GetIsNull()) {
        baza->ExecSQL(aktualizacja);
      } else {
        uzupelnij.GetSQL()->SetText(aktualizacja);
        uzupelnij.ExecSQL();
        if (uzupelnij.GetRowsAffected() == 0)
          baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc)\r\nvalues (" + id + ", " + parId + ", " +
                        wartosc + ")\r\n");
      }
      partia.Add(towId);
    }
    if (partia.GetCount() > 0) Stemple(baza, partia, centrala);
    baza->KoniecTransakcji();
    dialog->IleZmienionych += partia.GetCount();
    partia.Clear();
    postep->UstawProcent(100);
  } catch (...) {
    // An error can also come between a commit and the next start, when there is nothing to roll
    // back.
    if (baza->GetCzyWTransakcji()) baza->WycofTransakcji();
    throw;
  }
}

bool GrupowaZmianaWartosciParametru(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone, TDmTRVParametr* parametr) {
  // The right is tested first, so a user without it does not get the warning about unmarked goods.
  if (!wykazy->Baza->GetUprawnienia()->Contains(PrawoEdycji) || !ZaznaczonoTowary(zaznaczone, kTytul)) return false;
  auto dialog = std::make_unique<TFmTRVGrupowaZmianaWartosciParametru>(nullptr, wykazy, zaznaczone, parametr);
  TFmTRVGrupowaZmianaWartosciParametru* d = dialog.get();
  if (!UruchomZPostepem(wykazy, true, nullptr, [d](TFmTRVProgress* postep) { AnalizaKategorii(d, postep); })) Abort();
  if (d->BezBlokady.GetCount() == 0) {
    Application->MessageBox("Żaden z zaznaczonych towarów nie ma w swej kategorii parametru wskazanego.", kTytul,
                            MB_OK | MB_ICONWARNING);
    Abort();
  }
  if (!d->Pokaz(kKlucz)) return false;
  d->IleZmienionych = d->IlePominietych = 0;
  const bool koniec =
      UruchomZPostepem(wykazy, true, nullptr, [d](TFmTRVProgress* postep) { ZmianaWartosci(d, postep); });
  AnsiString komunikat = WynikZmianyGrupowej(koniec);
  komunikat += "Zmieniono wartość parametru dla tylu towarów: " + IntToStr(d->IleZmienionych) + ".\r\n";
  komunikat += "Tyle towarów pominięto: " + IntToStr(d->IlePominietych) + " bo już miały tą właśnie wartość.\r\n";
  komunikat += ResztaZmianyGrupowej(koniec);
  Application->MessageBox(komunikat, kTytul, MB_OK | MB_ICONINFORMATION);
  // True after a stopped write as well: batches committed before the stop stay in the database.
  return true;
}
