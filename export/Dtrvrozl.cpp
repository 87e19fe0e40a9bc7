/*
 * Builds the settlements printout by filling four template bands from an unpaid-documents list and
 * passing a page-building callback to the context's print module. The template has to be loaded
 * before printing starts, because the callback binds and lays out those same bands. The band
 * handlers share Lista, Wiersze and Dokument: a record number is turned into a list position
 * directly or through Wiersze, and the list's query cursor is moved as rows are placed.
 */
#include "export/Dtrvrozl.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvlini.h"
#include "exchange/print/Dtrvdruk.h"
#include "framework/Dtrvdrwy.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7print/Mprdoc.h"
#include "qx7print/Mprproj.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"

#include <algorithm>
#include <memory>

namespace {

// A date limit below day 1 of the scale is unset.
bool Ustawiona(TDateTime d) { return d >= 1.0; }

AnsiString TekstDaty(TDateTime d) { return TdtTools::ToString(d, 1); }

// The warehouse's name; a missing warehouse raises as an element's load does.
AnsiString NazwaMagazynu(TDmTRVWDWykazy* wykazy, int magId) {
  auto q = std::make_unique<TKMQuery>();
  wykazy->Baza->PowiazQuery(q.get());
  // magId is an int, so the text joined to the statement can be nothing but a number.
  q->GetSQL()->SetText("select Nazwa from Magazyn where MagId = " + std::to_string(magId));
  q->Open();
  if (q->GetIsEmpty()) throw ETRVWDError(WD2001_BrakObiektu);
  return q->FieldByName("Nazwa")->GetAsString();
}

}  // namespace

void DrukujRozliczenia(TDmTRVWDWykazy* Wykazy, TDmTRVListaFakturNierozliczonych* Lista, TVelSetOfIntegers* Wiersze) {
  auto wydruk = MakeDataModule<TDmTRVRozliczenia>(nullptr, Wykazy, Lista, Wiersze);
  wydruk->WczytajSzablon();
  // The callback holds a plain pointer while wydruk keeps ownership, so the module has to stay
  // alive until Drukuj has finished with the callback.
  TDmTRVRozliczenia* w = wydruk.get();
  Wykazy->GetDrukarka()->Drukuj(
      2, "", [w](TMPrintDocument* d, TFmTRVProgress* p) { return w->BudujWydruk(d, p); }, "", 1, nullptr, nullptr);
}

// The bands get this module as their owner, so they are not deleted by hand. BStrona is hooked to
// OnModification and not to OnPlacement, because its text needs the number of pages in the
// document.
TDmTRVRozliczenia::TDmTRVRozliczenia(TComponent* owner, TDmTRVWDWykazy* wykazy,
                                     TDmTRVListaFakturNierozliczonych* lista, TVelSetOfIntegers* wiersze)
    : TDmTRVPrintBase(owner),
      BRozliczenia(new TMPrintBand(this)),
      BFirma(new TMPrintBand(this)),
      BTytul(new TMPrintBand(this)),
      BStrona(new TMPrintBand(this)),
      Wykazy(wykazy),
      Lista(lista),
      DataWydruku(Date()),
      Wiersze(wiersze) {
  SetName("DmTRVRozliczenia");
  BRozliczenia->SetName("BRozliczenia");
  BFirma->SetName("BFirma");
  BTytul->SetName("BTytul");
  BStrona->SetName("BStrona");
  BRozliczenia->OnPlacement = [this](TMPrintBand* b, const TMPrintPlacement& p) { BRozliczeniaPlacement(b, p); };
  BFirma->OnPlacement = [this](TMPrintBand* b, const TMPrintPlacement& p) { BFirmaPlacement(b, p); };
  BTytul->OnPlacement = [this](TMPrintBand* b, const TMPrintPlacement& p) { BTytulPlacement(b, p); };
  BStrona->OnModification = [this](TMPrintBand* b, TMPrintPage* s) { BStronaModification(b, s); };
}

AnsiString TDmTRVRozliczenia::SciezkaSzablonu() { return TDmTRVWydrukTabeli::SciezkaSzablonu(); }

// The names passed to ReadBand must match the bands in the template, just as the row and field
// names used by the handlers must exist in it. The project object is temporary; the bands that
// receive the layout outlive it.
void TDmTRVRozliczenia::WczytajSzablon() {
  TMPrintProject projekt(nullptr);
  projekt.SetPath(SciezkaSzablonu());
  projekt.ReadBand(BFirma, "Firma", true);
  projekt.ReadBand(BTytul, "Tytul", true);
  projekt.ReadBand(BRozliczenia, "Rozliczenia", true);
  projekt.ReadBand(BStrona, "Strona", true);
}

// A null Wiersze means the whole list, while an empty set means no rows; the two must not be
// confused.
int TDmTRVRozliczenia::LiczbaWierszy() { return Wiersze ? Wiersze->GetCount() : Lista->GetIlosc(); }

bool TDmTRVRozliczenia::TekstDokumentu() const { return Dokument && Dokument->GetTextMode(); }

int TDmTRVRozliczenia::BudujWydruk(TMPrintDocument* dokument, TFmTRVProgress*) {
  // Dokument is stored before any page is built, because the placement handlers choose between
  // text and graphic heights through TekstDokumentu.
  Dokument = dokument;
  BRozliczenia->BindFieldsByName(Lista->Query);
  return DrukujStronyWgSzablonuTabeli(dokument, BFirma, BTytul, BRozliczenia, BStrona, LiczbaWierszy());
}

void TDmTRVRozliczenia::BStronaModification(TMPrintBand* b, TMPrintPage* strona) {
  b->FieldByName("LiczbaStron")->SetText("WSZYSTKICH STRON " +
                                         std::to_string(strona->GetDocument()->GetPageCount()));
}

void TDmTRVRozliczenia::BFirmaPlacement(TMPrintBand* b, const TMPrintPlacement&) {
  auto param = [this](int numer) { return Wykazy->GetParam(numer, true)->GetAsString(); };
  b->FieldByName("Nazwa")->SetText(param(209) + " " + param(210));
  b->FieldByName("Adres")->SetText(param(211) + ", " + param(212) + " " + param(213));
  b->FieldByName("NIP")->SetText("NIP: " + param(219));
  b->FieldByName("Tel")->SetText("Tel: " + param(215));
  b->FieldByName("BankKonto")->SetText(param(217) + " " + param(218));
}

AnsiString TDmTRVRozliczenia::TekstZakresuDat(TDateTime od, TDateTime do_, bool wgTerminu) {
  const bool jestOd = Ustawiona(od), jestDo = Ustawiona(do_);
  // Two unset limits are settled first, so the due-date wording appears when at least one limit is
  // set. That wording shows do_ alone. Otherwise a single limit gives "do dnia" or "od dnia",
  // equal limits give "w dniu", and two different ones give the full range.
  if (!jestOd && !jestDo) return "Brak ograniczeń na datę - wszystkie dokumenty z bazy";
  if (wgTerminu) return "Dokumenty płatne do " + TekstDaty(do_);
  const AnsiString wprowadzane = "Dokumenty wprowadzane";
  if (!jestOd) return wprowadzane + " do dnia " + TekstDaty(do_);
  if (!jestDo) return wprowadzane + " od dnia " + TekstDaty(od);
  if (TdtTools::DateCompare(od, do_) == 0) return wprowadzane + " w dniu " + TekstDaty(do_);
  return wprowadzane + " od " + TekstDaty(od) + " do " + TekstDaty(do_);
}

void TDmTRVRozliczenia::BTytulPlacement(TMPrintBand* b, const TMPrintPlacement&) {
  // A contractor filter of 0 or more names one contractor; a negative one means all suppliers and
  // also leaves out the contractor line below.
  const int kontrahent = Lista->GetFiltrKontrahenta();
  b->FieldByName("Tytul")->SetText(kontrahent >= 0 ? "ZOBOWIĄZANIA SKLEPU WZGLĘDEM KONTRAHENTA"
                                                   : "ZOBOWIĄZANIA SKLEPU WZGLĘDEM DOSTAWCÓW");
  b->FieldByName("Data")->SetText(TekstZakresuDat(Lista->DataOd, Lista->DataDo, Lista->FiltrTerminu));

  TStrings* nazwy = b->FieldByName("ParNazwa")->GetLines();
  TStrings* wartosci = b->FieldByName("ParWartosc")->GetLines();
  // The two fields are parallel columns: line k of ParNazwa labels line k of ParWartosc, so
  // whatever is added to one needs a partner in the other. Clearing them first keeps lines from
  // the template or an earlier placement out.
  nazwy->Clear();
  wartosci->Clear();
  // With 3 rows chosen from a list of 12 the value reads "3 z 12".
  if (Wiersze) {
    nazwy->Add("Wybrano dokumentów:");
    wartosci->Add(std::to_string(Wiersze->GetCount()) + " z " + std::to_string(Lista->GetIlosc()));
  }
  if (Lista->FiltrMagazynu >= 0) {
    nazwy->Add("Magazyn:");
    wartosci->Add(NazwaMagazynu(Wykazy, Lista->FiltrMagazynu));
  }
  if (kontrahent >= 0) {
    auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
    k->Wczytaj(kontrahent);
    nazwy->Add("Kontrahent:");
    wartosci->Add(k->GetNazwa());
  }
  nazwy->Add("Wykaz wydrukowano dnia ");
  wartosci->Add(TekstDaty(DataWydruku));

  TMPrintRow* wiersz = b->RowByName("RParametry");
  int szerokosc = 0, wysokosc = 0;
  // Measured after the last value was added, since the row has to hold all the lines. A text
  // document counts lines instead of using the measured height.
  b->FieldByName("ParWartosc")->ComputeRequiredSpace(szerokosc, wysokosc);
  if (TekstDokumentu())
    wiersz->SetTextHeight(wartosci->GetCount());
  else
    wiersz->SetHeight(wysokosc);
}

void TDmTRVRozliczenia::BRozliczeniaPlacement(TMPrintBand* b, const TMPrintPlacement& p) {
  const int n = LiczbaWierszy();
  const int i = p.Record;
  // i is the place in the printout and r the place in the list. With Wiersze holding 2 and 5,
  // record 1 gives r = 5 and is numbered 2. A record outside the set gives -1, so no detail row is
  // shown.
  int r = i;
  if (Wiersze) r = i >= 0 && i < n ? Wiersze->GetValues(i) : -1;
  const bool jest = r >= 0 && r < Lista->GetIlosc();

  const bool naglowek = p.PageRecord == 0;
  b->RowByName("RNadNaglowkiem")->SetActive(naglowek);
  b->RowByName("RNaglowek")->SetActive(naglowek);
  b->RowByName("RPodNaglowkiem")->SetActive(naglowek);
  TMPrintRow* rekord1 = b->RowByName("RRekord1");
  TMPrintRow* rekord2 = b->RowByName("RRekord2");
  // The two row layouts alternate by position on the page, not in the list, so the first record on
  // a page uses RRekord1.
  rekord1->SetActive(jest && p.PageRecord % 2 == 0);
  rekord2->SetActive(jest && p.PageRecord % 2 == 1);
  b->RowByName("RKoniecStrony")->SetActive(p.EndOfPage);
  TMPrintRow* podsumowanie = b->RowByName("RPodsumowanie");
  podsumowanie->SetActive(i + 1 == n);

  if (n <= 0) {
    b->FieldByName("RazemWartosc")->SetText(KwotaNaTekst(true, 0));
    return;
  }
  if (jest) {
    // The list must stand on row r before the bound fields are filled, because they take their
    // values from its query.
    Lista->UstawIndeks(r);
    b->PrepareBoundFields();
    int szerokosc = 0, wysokosc = 0;
    b->FieldByName("NazwaKontrahenta")->ComputeRequiredSpace(szerokosc, wysokosc);
    if (TekstDokumentu()) {
      const int linie = std::max(std::max(1, b->FieldByName("NazwaKontrahenta")->GetLines()->GetCount()),
                                 podsumowanie->GetTextHeight());
      // Both layouts get the height although one of them is active. The summary's height is the
      // lower bound, so a short contractor name does not make the row lower than the summary.
      rekord1->SetTextHeight(linie);
      rekord2->SetTextHeight(linie);
    } else {
      wysokosc = std::max(wysokosc, podsumowanie->GetHeight());
      rekord1->SetHeight(wysokosc);
      rekord2->SetHeight(wysokosc);
    }
    b->FieldByName("LP")->SetText(std::to_string(i + 1));
    // A result of 0 days is marked as well as a negative one.
    b->FieldByName("Przeterm")->SetText(Lista->DniDoTerminu() <= 0 ? "!!!" : "");
  }
  // This comes after the row's own fields are filled, because the loop moves the query away from
  // row r to its end.
  if (podsumowanie->GetActive()) {
    TKMQuery* q = Lista->Query;
    TMField* pozostalo = q->FieldByName("Pozostalo");
    Extended suma = 0;
    int pozycja = 0;
    // pozycja counts query rows from 0, the same numbering as Wiersze. The sum is rounded to 2
    // places after each addition and printed with its sign reversed: -100.00 and -50.50 add up to
    // -150.50 and appear as 150.50.
    for (q->First(); !q->GetEof(); q->Next(), ++pozycja)
      if (!Wiersze || Wiersze->Contains(pozycja)) suma = TxfTools::Round(suma + KwotaZPola(pozostalo), 2);
    b->FieldByName("RazemWartosc")->SetText(KwotaNaTekst(true, -suma));
  }
}
