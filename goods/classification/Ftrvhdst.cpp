/*
 * Shows a modal list of one goods item's recent deliveries and works out how much of each is still
 * in stock. PokazHistorieDostaw drives it: a progress task runs ZbierzDane, which loads the
 * document lines through PozycjeDok and fills the Pozostalo column, then the grid is connected,
 * sorted and shown. Quantities, prices and sort keys are read from the current row of
 * PozycjeDok->QLinie, so the formatters and sort callbacks depend on where that dataset's cursor
 * stands. The order of calls matters: the starting date comes before the query, and the
 * newest-first query order before the stock allocation.
 */
#include "goods/classification/Ftrvhdst.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvpoz.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "goods/Dtrvtow.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Msort.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char* const kKlucz = "Okna\\HistoriaDostaw";
// DniHistoriiDostaw and CenySprzedazyBrutto.
constexpr int kUstawienieDni = 40;
constexpr int kUstawienieBrutto = 0;
constexpr int kCoIleWierszy = 50;

// The first text of each entry becomes the section name and is also the dataset field name that
// Sortuj looks up. The position in the table becomes the section's Param, and Klucz and
// PorownajWiersze switch on those numbers, so reordering or inserting a column means changing both
// switches and the 0..7 clamp in Sortuj.
const TTRVKolumnaNaglowka kKolumny[] = {{"Data", "Data", 80, maRightBottom, true},
                                        {"NrDok", "Nr dokumentu", 90, maLeftTop, true},
                                        {"Faktura", "Faktura", 90, maLeftTop, true},
                                        {"IloscPlus", "Ilość", 65, maRightBottom, true},
                                        {"Pozostalo", "Pozostało", 65, maRightBottom, true},
                                        {"CenaPoRab", "Cena netto", 70, maRightBottom, true},
                                        {"CenaDet", "Cena sp.", 70, maRightBottom, true},
                                        {"Kontrahent", "Dostawca", 190, maLeftTop, true}};

// PZ, MP, DOST_PAL, ROZB_DOST, WYMIANA, PW, RW, OBR_OPAK, ZW_DOST, DOST_PRASY, ROZL_PRASY.
const char* const kTypyDokumentow = "2, 3, 91, 26, 27, 9, 10, 1, 4, 81, 82";

}  // namespace

// The goods module is only borrowed and must outlive the window. Towar is set in the initializer
// list because GetWykazy, needed further down to create PozycjeDok, reads through it.
TFmTRVHistoriaDostaw::TFmTRVHistoriaDostaw(TComponent* owner, TDmTRVTowar* towar)
    : TFmTRVWDDlgBase(owner), Towar(towar) {
  SetName("FmTRVHistoriaDostaw");
  SetCaption("Historia dostaw towaru");
  SetBorderIcons({biSystemMenu, biMaximize});
  SetWidth(740);
  SetHeight(228);
  GetConstraints()->SetMinWidth(300);
  GetConstraints()->SetMinHeight(200);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  TMStatusButton* powrot = przyciski->Add();
  powrot->SetName("Powrot");
  powrot->SetText("Powrot");
  powrot->SetShortCut(ShortCut(VK_ESCAPE, {}));
  powrot->SetShortCutText("F2, Esc");
  // The hidden OK button carries F2; PrzyciskStatusu turns it into a click on Powrot, whose
  // shortcut text names both keys.
  TMStatusButton* ok = przyciski->Add();
  ok->SetName("OK");
  ok->SetText("OK");
  ok->SetShortCut(ShortCut(VK_F2, {}));
  ok->SetVisible(false);
  przyciski->EndUpdate();

  PanTowar = new TPanel(this);
  PanTowar->SetName("PanTowar");
  PanTowar->SetParent(this);
  PanTowar->SetAlign(alTop);
  PanTowar->SetHeight(25);
  PanTowar->SetCaption("");
  PanTowar->GetFont()->SetName("Arial");
  PanTowar->GetFont()->SetColor(clNavy);
  PanTowar->GetFont()->SetStyle({fsBold});

  PanHistoria = NowyPanel(this, this, "PanHistoria", alClient, bvLowered);

  HdHistoria = NowyNaglowek(this, PanHistoria, "HdHistoria", alTop);
  HdHistoria->SetFloatingTitles(true);
  int param = 0;
  for (const TTRVKolumnaNaglowka& k : kKolumny) DodajKolumneWykazu(HdHistoria, k)->Param = param++;
  HdHistoria->OnSectionClick = [this](TMMaster*, TMSection* s, TMouseButton b, TShiftState) {
    HdHistoriaSectionClick(s, b);
  };

  GrHistoria = NowaSiatka<TMDataGrid>(this, PanHistoria, "GrHistoria", alClient);
  GrHistoria->SetTabStop(true);
  GrHistoria->SetHeader(HdHistoria);
  GrHistoria->SetStyle(mgsRowSelect);
  GrHistoria->SetMode(mgmStatic);
  SetActiveControl(GrHistoria);

  // Created without an owner, so the destructor has to delete it. The handler supplies the SQL for
  // this window's query.
  PozycjeDok = CreateDataModule<TDmTRVPozycjeDok>(nullptr, GetWykazy(), nullptr);
  PozycjeDok->OnPrzygotujSQL = [this](TDmTRVPozycjeDok* p, TKMQuery* q) { PrzygotujSQLHistorii(p, q); };
}

TFmTRVHistoriaDostaw::~TFmTRVHistoriaDostaw() {
  // The grid is detached first because its dataset belongs to PozycjeDok, while the grid itself
  // lives until the base destructor frees the controls.
  if (GrHistoria) GrHistoria->SetDataSet(nullptr);
  delete PozycjeDok;
}

TDmTRVWDWykazy* TFmTRVHistoriaDostaw::GetWykazy() { return Towar->Wykazy; }

bool TFmTRVHistoriaDostaw::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                           bool dozwolony) {
  if (przycisk->HasName("Powrot")) {
    if (!dozwolony) return false;
    SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    if (TMStatusButton* powrot = StatBar->FindButton("Powrot")) powrot->DoClick();
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVHistoriaDostaw::HdHistoriaSectionClick(TMSection* Section, TMouseButton Button) {
  if (Button == mbLeft && Section) Sortuj(Section->Param);
}

// ------------------------------------------------------------ gathering

int TFmTRVHistoriaDostaw::WyznaczDatePoczatkowa() {
  // DataPoczatkowa keeps the opening balance date, or 0 when there is none; PrzygotujSQLHistorii
  // uses it as the lower limit. The fallback below changes only the returned day, which serves the
  // progress scale, and leaves the member at 0.
  DataPoczatkowa = ObliczDateBilansuOtwarcia(GetWykazy());
  TDateTime data = DataPoczatkowa;
  if (DataPoczatkowa == 0) {
    TKMQuery q;
    GetWykazy()->Baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText("select min(Data) as MinData from Dok");
    q.Open();
    TMField* pole = q.FieldByName("MinData");
    // An aggregate without grouping gives one row even for an empty table, so it is the null test
    // that catches a database with no documents; today is used then.
    data = q.GetEof() || pole->GetIsNull() ? Date() : pole->GetAsDateTime();
  }
  return static_cast<int>(std::floor(data));
}

void TFmTRVHistoriaDostaw::PrzygotujSQLHistorii(TDmTRVPozycjeDok* pozycje, TKMQuery* query) {
  (void)pozycje;
  // Pozostalo is not selected from the database. It is added as an extra field for ZbierzDane to
  // fill, and the test keeps it from being added twice when the query is prepared again.
  if (!query->FindField("Pozostalo")) query->GetFields()->Add("Pozostalo", mftExtended);
  // The period is the last N days of setting 40, but never starts before the opening balance. With
  // 30 days set and a balance made 10 days ago, the list starts 10 days ago; with DataPoczatkowa
  // at 0 the limit has no effect.
  TDateTime odDaty = Date() - GetWykazy()->GetParam(kUstawienieDni, true)->GetAsInteger();
  if (odDaty < DataPoczatkowa) odDaty = DataPoczatkowa;
  // The subquery takes the lowest number among the documents that settle this one, so a delivery
  // settled by several still gives a single row, and an unsettled one gives null.
  AnsiString sql =
      "select K.KontrId, K.Nazwa as Kontrahent, K.Ulica, K.Kod as KodPocztowy, K.Miasto, K.NIP,\r\n"
      " D.Data, D.KolejnyWDniu, D.NrDok, D.TypDok, D.CenyZakBrutto, D.CenySpBrutto, D.Opcja1, D.Opcja3, PD.*,\r\n"
      " (select min(F.NrDok) from Dok F, Rozlicza R where F.DokId = R.DokId and R.RozliczanyDokId = D.DokId) as "
      "Faktura\r\n";
  // Server kinds 1 to 3 get the standard outer join, the others the old "*=" form. Both are there
  // to keep documents that have no contractor, so a change to one branch needs its counterpart in
  // the other.
  const int rodzaj = GetWykazy()->Baza->RodzajSerwera();
  if (rodzaj >= 1 && rodzaj <= 3)
    sql +=
        "from PozDok PD,\r\n"
        " Dok D left outer join DokKontr DK on (D.DokId = DK.DokId)\r\n"
        "  left outer join Kontrahent K on (DK.KontrId = K.KontrId)\r\n"
        "where PD.DokId = D.DokId\r\n";
  else
    sql +=
        "from PozDok PD, Dok D, DokKontr DK, Kontrahent K\r\n"
        "where PD.DokId = D.DokId\r\n"
        "and   D.DokId *= DK.DokId\r\n"
        "and   DK.KontrId *= K.KontrId\r\n";
  sql += "and   PD.TowId = " + IntToStr(Towar->GetId()) + "\r\n";
  sql += "and   D.TypDok in (" + AnsiString(kTypyDokumentow) + ")\r\n";
  sql += "and   D.Aktywny <> 0\r\n";
  sql += "and   D.Data >= " + TdtTools::ToDBField(odDaty, 9) + "\r\n";
  // Newest first is more than display order: ZbierzDane hands out the stock in this sequence.
  sql += "order by D.Data desc, D.KolejnyWDniu desc";
  query->GetSQL()->SetText(sql);
}

// Works on the current row of PozycjeDok. Line type 4 counts as minus Ilosc and type 7 as minus
// IloscMinus, so these rows come out negative for positive stored quantities and take no part in
// the stock allocation.
Extended TFmTRVHistoriaDostaw::IloscZeZnakiem() {
  switch (PozycjeDok->GetTypPoz()) {
    case 4:
      return -PozycjeDok->GetIlosc();
    case 7:
      return -PozycjeDok->GetIloscMinus();
    default:
      return PozycjeDok->GetIlosc();
  }
}

// Assumes the oldest goods leave first, so the present stock is assigned to the latest deliveries.
// With 12 in stock and deliveries of 5, 10 and 4, newest first, Pozostalo becomes 5, 7 and 0.
// Stock left after the last row comes from before the listed period and is assigned to no row.
void TFmTRVHistoriaDostaw::ZbierzDane(TFmTRVProgress* postep) {
  postep->UstawTekst1("Gromadzenie danych");
  // Has to precede Wczytaj, since the query text depends on DataPoczatkowa.
  const int dzienStartu = WyznaczDatePoczatkowa();
  PozycjeDok->Wczytaj();
  postep->UstawTekst2("Tworzenie listy dostaw...");
  postep->UstawProcent(0);
  Extended stan = Towar->GetStanRazem();
  TKMQuery* q = PozycjeDok->QLinie;
  TMField* data = nullptr;
  TMField* pozostalo = nullptr;
  int dzienPierwszego = 0;
  int licznik = 0;
  for (q->First(); !q->GetEof(); q->Next(), ++licznik) {
    if (licznik == 0) {
      data = q->FieldByName("Data");
      pozostalo = q->FieldByName("Pozostalo");
      dzienPierwszego = static_cast<int>(std::floor(data->GetAsDateTime()));
    }
    const Extended ilosc = IloscZeZnakiem();
    if (ilosc <= 0) {
      // Null, unlike 0, marks a row that is not an incoming quantity: it is displayed blank and
      // Klucz sorts it apart from used-up deliveries.
      pozostalo->SetNull();
    } else if (ilosc <= stan) {
      UstawIlosc(pozostalo, ilosc);
      // Rounding to three decimals removes binary residue, which could otherwise make a later
      // delivery equal to the remaining stock fail the comparison above.
      stan = TxfTools::Round(stan - ilosc, 3);
    } else {
      // A negative stock is written as 0, and every later incoming row then gets 0 too.
      UstawIlosc(pozostalo, stan > 0 ? stan : 0);
      stan = 0;
    }
    if (licznik % kCoIleWierszy == 0) {
      const int zakres = std::max(1, dzienPierwszego - dzienStartu);
      const int zrobione = std::max(0, static_cast<int>(std::floor(data->GetAsDateTime())) - dzienStartu);
      // Cancelling is noticed on the first row and then on every 50th; Abort leaves the loop by an
      // exception.
      if (postep->CzyPrzerwano()) Abort();
      postep->UstawProcent(zrobione * 100 / zakres);
    }
  }
  q->First();
}

// ------------------------------------------------------------ display

void TFmTRVHistoriaDostaw::UstawObslugePol() {
  TKMQuery* q = PozycjeDok->QLinie;
  auto ustaw = [q](const char* nazwa, auto obsluga) {
    if (TMField* f = q->FindField(nazwa)) f->OnGetText = obsluga;
  };
  ustaw("Data", [this](TMField* f, AnsiString& t, bool d) { DataGetText(f, t, d); });
  ustaw("CenaPoRab", [this](TMField* f, AnsiString& t, bool d) { CenaPoRabGetText(f, t, d); });
  ustaw("IloscPlus", [this](TMField* f, AnsiString& t, bool d) { IloscPlusGetText(f, t, d); });
  ustaw("Pozostalo", [this](TMField* f, AnsiString& t, bool d) { PozostaloGetText(f, t, d); });
  ustaw("CenaDet", [this](TMField* f, AnsiString& t, bool d) { CenaDetGetText(f, t, d); });
}

void TFmTRVHistoriaDostaw::DataGetText(TMField* Sender, AnsiString& Text, bool) {
  Text = Sender->GetIsNull() ? AnsiString() : TdtTools::ToString(Sender->GetAsDateTime(), 1);
}

void TFmTRVHistoriaDostaw::CenaPoRabGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text = Sender->GetIsNull() ? AnsiString() : CenaNaTekst(DisplayText, CenaZPola(Sender));
}

void TFmTRVHistoriaDostaw::IloscPlusGetText(TMField* Sender, AnsiString& Text, bool) {
  // The field only decides whether the cell is blank. The number shown is the signed quantity of
  // the current row, so returns appear with a minus.
  Text = Sender->GetIsNull() ? AnsiString() : LiczbaDlaUzytkownika(IloscNaTekst(3, true, IloscZeZnakiem()));
}

void TFmTRVHistoriaDostaw::PozostaloGetText(TMField* Sender, AnsiString& Text, bool) {
  Text = Sender->GetIsNull() ? AnsiString() : LiczbaDlaUzytkownika(IloscNaTekst(3, true, IloscZPola(Sender, false)));
}

void TFmTRVHistoriaDostaw::CenaDetGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  if (Sender->GetIsNull())
    Text.clear();
  else if (CenyBrutto)
    Text = CenaBruttoNaTekst(PozycjeDok->GetStawka(), DisplayText, CenaZPola(Sender));
  else
    Text = CenaNaTekst(DisplayText, CenaZPola(Sender));
}

// ------------------------------------------------------------ sorting

void TFmTRVHistoriaDostaw::Sortuj(int kolumna) {
  kolumna = std::clamp(kolumna, 0, 7);
  if (kolumna == KolumnaSortowania) {
    SortowanieOdwrotne = !SortowanieOdwrotne;
  } else {
    KolumnaSortowania = static_cast<std::uint8_t>(kolumna);
    SortowanieOdwrotne = false;
  }
  TKMQuery* q = PozycjeDok->QLinie;
  PoleData = q->FindField("Data");
  PoleKolejnyWDniu = q->FindField("KolejnyWDniu");
  PolePozostalo = q->FindField("Pozostalo");
  PoleSortowania = nullptr;
  if (TDmTRVWDWykazy* wykazy = GetWykazy(); wykazy->ImLSort) HdHistoria->SetImages(wykazy->ImLSort);
  TMSections* sekcje = HdHistoria->GetSections();
  sekcje->BeginUpdate();
  try {
    for (int i = 0; i < sekcje->GetCount(); ++i) {
      TMSection* s = sekcje->GetSections(i);
      if (s->Param == kolumna) {
        s->SetSecondImageIndex(SortowanieOdwrotne ? 11 : 10);
        PoleSortowania = q->FindField(s->GetName());
      } else {
        s->SetSecondImageIndex(-1);
      }
    }
  } catch (...) {
    sekcje->EndUpdate();
    throw;
  }
  sekcje->EndUpdate();
  // The header arrow is already updated here, but without a field or an open dataset there are no
  // rows to sort.
  if (!PoleSortowania || !q->GetActive()) return;
  MSortInMemory(
      q, [this](TMCustomDataSet* s) { KluczSortowania(s); },
      [this](TMCustomDataSet* s, unsigned char& r) { PorownajWiersze(s, r); });
}

// Builds the key of the row the cursor is on, for both the reference row and the compared one.
// Column 0 has no value of its own, because the date and the number within the day are always
// filled in.
TFmTRVHistoriaDostaw::TKlucz TFmTRVHistoriaDostaw::Klucz() {
  TKlucz k;
  k.Data = PoleData && !PoleData->GetIsNull() ? PoleData->GetAsDateTime() : 0;
  k.KolejnyWDniu = PoleKolejnyWDniu && !PoleKolejnyWDniu->GetIsNull() ? PoleKolejnyWDniu->GetAsInteger() : 0;
  switch (KolumnaSortowania) {
    case 3:
      k.Wartosc = IloscZeZnakiem();
      break;
    case 4:
      // ZbierzDane writes no value below 0, so -1 puts null rows before deliveries that have 0
      // left.
      k.Wartosc = PolePozostalo && !PolePozostalo->GetIsNull() ? IloscZPola(PolePozostalo, false) : -1;
      break;
    case 5:
    case 6:
      k.Wartosc = CenaZPola(PoleSortowania);
      // Both prices gross with their own row's rate.
      if (CenyBrutto) k.Wartosc = BruttoZNetto(PozycjeDok->GetStawka(), k.Wartosc);
      break;
    case 1:
    case 2:
    case 7:
      k.Tekst = Trim(PoleSortowania->GetAsString());
      break;
    default:
      break;
  }
  return k;
}

// The sort calls this on its reference row; the stored key is what PorownajWiersze compares the
// following rows with.
void TFmTRVHistoriaDostaw::KluczSortowania(TMCustomDataSet*) { KluczWzorca = Klucz(); }

void TFmTRVHistoriaDostaw::PorownajWiersze(TMCustomDataSet*, unsigned char& Result) {
  const TKlucz k = Klucz();
  int c = 0;  // < 0: the current row comes first
  switch (KolumnaSortowania) {
    case 3:
    case 4:
      c = PorownajIlosci(3, k.Wartosc, KluczWzorca.Wartosc);
      break;
    case 5:
    case 6:
      c = PorownajZaokraglone(2, k.Wartosc, KluczWzorca.Wartosc);
      break;
    case 1:
    case 2:
    case 7:
      c = TxTools::Compare(k.Tekst, KluczWzorca.Tekst, true);
      break;
    default:
      break;
  }
  // Breaks ties, and is the whole comparison for the date column, so its unreversed order is
  // newest first. On the same day, number 5 against a reference of 3 gives 3 - 5 = -2, and the
  // current row goes first.
  if (c == 0) {
    // The later day first, then the higher sequence number within it.
    const int dzien = TdtTools::DateCompare(k.Data, KluczWzorca.Data);
    c = dzien != 0 ? -dzien : KluczWzorca.KolejnyWDniu - k.KolejnyWDniu;
  }
  // Applied after the tie-break, so reversing also puts older deliveries first among equal values.
  if (SortowanieOdwrotne) c = -c;
  // Result codes: 0 places the current row before the reference, 1 means equal, 2 after it.
  Result = c < 0 ? 0 : c == 0 ? 1 : 2;
}

// ------------------------------------------------------------ entry

void PokazHistorieDostaw(TDmTRVTowar* towar) {
  TDmTRVWDWykazy* wykazy = towar->Wykazy;
  std::unique_ptr<TFmTRVHistoriaDostaw> okno(new TFmTRVHistoriaDostaw(nullptr, towar));
  okno->CenyBrutto = wykazy->GetParam(kUstawienieBrutto, true)->GetAsInteger() != 0;
  okno->SetCaption("Historia dostaw towaru - ostatnich " +
                   IntToStr(wykazy->GetParam(kUstawienieDni, true)->GetAsInteger()) + " dni");
  TFmTRVHistoriaDostaw* h = okno.get();
  // When the gathering does not succeed, the window is destroyed without being shown and its
  // settings are not saved. The raw pointer stays valid because okno holds the window throughout
  // the call.
  if (!UruchomZPostepem(wykazy, true, nullptr, [h](TFmTRVProgress* postep) { h->ZbierzDane(postep); })) return;
  // The text handlers are attached before the grid gets the dataset, so it never draws unformatted
  // values.
  okno->UstawObslugePol();
  okno->WczytajUstawieniaOkna(kKlucz, nullptr);
  okno->PanTowar->SetCaption(towar->GetNazwa());
  okno->GrHistoria->SetDataSet(okno->PozycjeDok->QLinie);
  okno->OdswiezKontrolki();
  okno->Sortuj(0);
  okno->ShowModal();
  okno->ZapiszUstawieniaOkna(kKlucz, nullptr);
}
