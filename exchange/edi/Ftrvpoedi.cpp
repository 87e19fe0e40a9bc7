/*
 * Shows the lines of an imported EDI file in a grid, each above the goods item it is linked to,
 * and settles which of them go on to the import. SprawdzPozycje sorts the line numbers into three
 * sets (unlinked, linked to inactive goods, different VAT rate), and the grid handlers, counters
 * and closing check read those sets instead of working the state out again. The choice itself
 * lives in the caller's Wybrane set, which the window edits directly. The sets must be rebuilt
 * before CzyMoznaWybrac or the painting can be relied on, so IdentyfikujTowaryEDI runs the check
 * before it selects lines or shows the window. Goods data comes from a shared buffer that is read
 * under its lock.
 */
#include "exchange/edi/Ftrvpoedi.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "exchange/edi/DtrvediSprawdz.h"
#include "exchange/edi/Utrvkedi.h"
#include "framework/Utrvform.h"
#include "framework/Utrvvat.h"
#include "qx7data/Mdataset.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <memory>

namespace {

// One key for both reading and writing the window's settings; a change here loses the widths users
// have saved.
const char* const kKlucz = "Okna\\PorownanieEDI";

// The first string of a row is a key, not just a label: the handlers compare it through
// NazwaSekcji, and "Indeks1" and "Indeks2" are also used as field names of the goods buffer. Saved
// widths are matched by position, so a new order or an inserted row gives users' stored widths to
// the wrong columns.
const TTRVKolumnaEDI kSekcje[] = {
    {"LP", "LP", maRightBottom, 60, 20, false, true},
    {"Nazwa", "Nazwa", maLeftTop, 200, 3, false, true},
    {"Kody", "Kod(-y)", maLeftTop, 112, 3, false, true},
    {"JM", "JM", maLeftTop, 50, 3, false, true},
    {"Asortyment", "Asortyment", maLeftTop, 90, 3, false, true},
    {"Indeks1", "Indeks", maLeftTop, 70, 3, false, true},
    {"Indeks2", "PKWiU", maLeftTop, 70, 3, false, true},
    {"Stawka", "Stawka", maRightBottom, 50, 3, false, true},
    {"Cena", "Cena zak.", maRightBottom, 80, 3, true, true},
    {"CenaHurt", "C. hurt.", maRightBottom, 70, 3, true, true},
    {"CenaDod", "C. dod.", maRightBottom, 70, 3, true, true},
    {"CenaNoc", "C. noc.", maRightBottom, 70, 3, true, true},
    {"CenaSp", "C. det.", maRightBottom, 70, 3, true, true},
    {"StanPocz", "Stan pocz.", maRightBottom, 70, 3, false, false},
    {"Ilosc", "Ilość", maRightBottom, 70, 3, false, false},
    {"Wartosc", "Wartość", maRightBottom, 80, 3, true, false},
    {"IleWZgrzewce", "W zgrzewce", maRightBottom, 80, 3, true, false},
};

// Red goes into the lowest byte and blue into the third: Rgb(223, 0, 0) is 0x0000DF and Rgb(0, 0,
// 159) is 0x9F0000.
constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

// These four sale prices share the single flag CenySpBrutto, so they switch between net and gross
// together; "Cena" has its own flag.
bool CzyCenaSp(const AnsiString& n) { return n == "CenaSp" || n == "CenaHurt" || n == "CenaDod" || n == "CenaNoc"; }

// The header's letters N (net) and B (gross), 12 x 13.
void RysujLitere(TImageList* lista, bool brutto) {
  TBitmap b(12, 13);
  TCanvas* c = b.GetCanvas();
  // Fuchsia is the key colour AddMasked turns transparent below, so the letter itself must not be
  // drawn in it.
  c->GetBrush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, 12, 13));
  c->GetPen()->SetColor(brutto ? Rgb(159, 0, 0) : Rgb(0, 0, 159));
  c->GetPen()->SetWidth(2);
  if (brutto) {
    c->MoveTo(3, 1);
    c->LineTo(3, 12);
    c->MoveTo(3, 1);
    c->LineTo(7, 1);
    c->LineTo(9, 3);
    c->LineTo(7, 6);
    c->LineTo(3, 6);
    c->MoveTo(7, 6);
    c->LineTo(10, 9);
    c->LineTo(7, 11);
    c->LineTo(3, 11);
  } else {
    c->MoveTo(2, 12);
    c->LineTo(2, 1);
    c->LineTo(9, 11);
    c->LineTo(9, 1);
  }
  // The picture gets the next free index, so the order of the calls decides which number stands
  // for N and which for B.
  lista->AddMasked(&b, clFuchsia);
}

// The state pictures, 16 x 32: 0 a red cross, 1 goods, 2 a bottle, 3 a
// service, 4 a red question mark.
void RysujStan(TImageList* lista, int nr) {
  TBitmap b(16, 32);
  TCanvas* c = b.GetCanvas();
  c->GetBrush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, 16, 32));
  // Goods, bottle and service are filled shapes that set both pen and brush; the cross and the
  // question mark are pen strokes only.
  switch (nr) {
    case 0:
      c->GetPen()->SetColor(Rgb(223, 0, 0));
      c->GetPen()->SetWidth(3);
      c->MoveTo(2, 9);
      c->LineTo(14, 23);
      c->MoveTo(14, 9);
      c->LineTo(2, 23);
      break;
    case 1:
      c->GetPen()->SetColor(Rgb(96, 64, 0));
      c->GetBrush()->SetColor(Rgb(223, 175, 95));
      c->Rectangle(2, 10, 14, 23);
      c->MoveTo(2, 14);
      c->LineTo(14, 14);
      break;
    case 2:
      c->GetPen()->SetColor(Rgb(0, 79, 0));
      c->GetBrush()->SetColor(Rgb(63, 175, 63));
      c->Rectangle(6, 6, 10, 11);
      c->Rectangle(4, 11, 12, 26);
      break;
    case 3:
      c->GetPen()->SetColor(Rgb(0, 0, 127));
      c->GetBrush()->SetColor(Rgb(159, 191, 255));
      c->Ellipse(3, 9, 13, 19);
      c->Rectangle(7, 18, 9, 26);
      c->Rectangle(5, 24, 12, 26);
      break;
    // Every number outside 0 to 3 ends up here; the constructor passes 4.
    default:
      c->GetPen()->SetColor(Rgb(223, 0, 0));
      c->GetPen()->SetWidth(2);
      c->MoveTo(4, 11);
      c->LineTo(6, 8);
      c->LineTo(10, 8);
      c->LineTo(12, 11);
      c->LineTo(8, 15);
      c->LineTo(8, 19);
      c->MoveTo(8, 22);
      c->LineTo(8, 24);
      break;
  }
  // nr is not stored anywhere: it matches the picture's index only because the constructor draws 0
  // to 4 in rising order into an empty list.
  lista->AddMasked(&b, clFuchsia);
}


// The panel belongs to the window, which frees it; it reads "0" until PokazLiczniki writes the
// real count.
TPanel* Licznik(TFmTRVPorownanieEDI* okno, TWinControl* rodzic, const char* nazwa, int x, int y, TColor kolor) {
  TPanel* p = new TPanel(okno);
  p->SetName(nazwa);
  p->SetParent(rodzic);
  p->SetBounds(x, y, 50, 19);
  p->SetBevelOuter(bvLowered);
  p->SetAlignment(taRightJustify);
  p->GetFont()->SetColor(kolor);
  p->SetCaption("0");
  return p;
}

}  // namespace

TFmTRVPorownanieEDI::TFmTRVPorownanieEDI(TComponent* owner, TDmTRVWDWykazy* wykazy, TTRVImportLiniiEDI* edi,
                                         TMCustomDataSet* linie, TVelSetOfIntegers* wybrane, const AnsiString& plik)
    : TFmTRVWDDlgBase(owner), Wybrane(wybrane), Wykazy(wykazy), Edi(edi), Linie(linie), Plik(plik) {
  SetName("FmTRVPorownanieEDI");
  SetBorderStyle(bsSizeable);
  SetBorderIcons({biSystemMenu, biMaximize});
  // Wide enough for the actions' labels beside the counters.
  SetClientWidth(900);
  SetClientHeight(445);
  // Without right 13 GrLinieGetText leaves "Cena" and "Wartosc" blank; the column stays in place
  // and the sale prices are still shown.
  UkryjCeny = !Wykazy->Baza->GetUprawnienia()->Contains(13);


  ImLHD = new TImageList(this);
  ImLHD->SetName("ImLHD");
  ImLHD->SetSize(12, 13);
  // Net first, gross second: DaneDoKontrolki picks index 0 or 1 from the brutto flags and relies
  // on this order.
  RysujLitere(ImLHD, false);
  RysujLitere(ImLHD, true);
  ImLStatus = new TImageList(this);
  ImLStatus->SetName("ImLStatus");
  ImLStatus->SetSize(16, 32);
  // The order fixes the indexes GrLinieGetImages uses as plain numbers: 0 as the mask, 1 to 4 as
  // the state.
  for (int i = 0; i < 5; ++i) RysujStan(ImLStatus, i);

  PanPrzyciski = new TPanel(this);
  PanPrzyciski->SetName("PanPrzyciski");
  PanPrzyciski->SetParent(this);
  // Above the command bar, which is aligned to the bottom already.
  PanPrzyciski->SetBounds(0, 0, GetClientWidth(), 157);
  PanPrzyciski->SetAlign(alBottom);
  PanPrzyciski->SetBevelOuter(bvNone);

  LblNiepowiazanych = NowaEtykieta(this, PanPrzyciski, "LblNiepowiazanych", "Pozycji niepowiązanych z żadnym towarem z bazy:", 8, 8, 336);
  PanNiepowiazanych = Licznik(this, PanPrzyciski, "PanNiepowiazanych", 348, 6, clMaroon);
  LblUsunietych =
      NowaEtykieta(this, PanPrzyciski, "LblUsunietych", "Pozycji powiązanych z towarami usuniętymi:", 8, 30, 336);
  PanUsunietych = Licznik(this, PanPrzyciski, "PanUsunietych", 348, 28, clMaroon);
  LblInnychStawek = NowaEtykieta(this, PanPrzyciski, "LblInnychStawek", "Pozycji powiązanych z towarami o innej stawce VAT:", 8, 52, 336);
  PanInnychStawek = Licznik(this, PanPrzyciski, "PanInnychStawek", 348, 50, clMaroon);
  LblWybranych = NowaEtykieta(this, PanPrzyciski, "LblWybranych", "", 8, 74, 336);
  PanWybranych = Licznik(this, PanPrzyciski, "PanWybranych", 348, 72, clNavy);
  LblLegenda = NowaEtykieta(this, PanPrzyciski, "LblLegenda", "Legenda:", 8, 106, 60);
  // The legend of the colours of the grid's file and base lines.
  auto legenda = [this](const char* nazwa, int y, const char* napis, TColor tlo, TColor tekst) {
    TPanel* p = NowyPanel(this, PanPrzyciski, nazwa, alNone, bvNone);
    p->SetBounds(72, y, 326, 19);
    p->SetCaption(napis);
    p->SetColor(tlo);
    p->GetFont()->SetColor(tekst);
    return p;
  };
  PanPlik = legenda("PanPlik", 104, "dane z kolejnej pozycji pliku EDI", Rgb(255, 255, 223), clBlack);
  PanBaza = legenda("PanBaza", 125, "dane z bazy dla pasującego towaru", clWhite, Rgb(0, 0, 159));

  PanLinie = NowyPanel(this, this, "PanLinie", alClient, bvNone);
  PanLinie->SetTabOrder(0);

  HdLinie = NowyNaglowek(this, PanLinie, "HdLinie", alTop);
  HdLinie->SetFloatingTitles(true);
  HdLinie->SetImages(ImLHD);
  DodajKolumnyEDI(HdLinie, kSekcje);
  HdLinie->OnSectionClick = [this](TMMaster* m, TMSection* s, TMouseButton b, TShiftState sh) {
    HdLinieSectionClick(m, s, b, sh);
  };

  GrLinie = NowaSiatka<TMTextGrid>(this, PanLinie, "GrLinie", alClient);
  GrLinie->SetHeader(HdLinie);
  GrLinie->SetMode(mgmStatic);
  GrLinie->SetStyle(mgsRowSelect);
  GrLinie->SetGridLineColor(clSilver);
  GrLinie->SetColor(clWhite);
  GrLinie->GetFont()->SetName("Arial");
  // Each row is painted in two passes: CurrentLine 0 is the line from the file, 1 is the goods
  // item from the base. The text, colour and alignment handlers branch on it.
  GrLinie->SetLinesPerRow(2);
  GrLinie->SetStateImages(ImLStatus);
  GrLinie->SetTabStop(true);
  // The row count is taken once, here, so the dataset has to be open and filled before the window
  // is built; a closed one gives an empty grid.
  GrLinie->SetRows(Linie->GetActive() ? Linie->GetCount() : 0);
  GrLinie->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrLinieGetText(g, c, r, t); };
  GrLinie->OnGetColors = [this](TMCustomGrid* g, int c, int r, TColor& bg, TColor& fg, bool hl) {
    GrLinieGetColors(g, c, r, bg, fg, hl);
  };
  GrLinie->OnGetImages = [this](TMCustomGrid* g, int r, int& sp, int& sm, int& p, int& m, bool hl) {
    GrLinieGetImages(g, r, sp, sm, p, m, hl);
  };
  GrLinie->OnGetAlignment = [this](TMCustomGrid* g, int c, int r, TMAlignment& a) { GrLinieGetAlignment(g, c, r, a); };
  GrLinie->OnGetEditStyle = [this](TMCustomGrid* g, int c, int r, TMEditStyle& es, bool& a) {
    GrLinieGetEditStyle(g, c, r, es, a);
  };
  GrLinie->OnGetCheckState = [this](TMCustomGrid* g, int c, int r, bool& ch, bool& en) {
    GrLinieGetCheckState(g, c, r, ch, en);
  };
  GrLinie->OnButtonClick = [this](TMCustomGrid* g, int c, int r, bool& d) { GrLinieButtonClick(g, c, r, d); };
  GrLinie->OnGetEditedLine = [this](TMCustomGrid* g, int c, int r, int& l) { GrLinieGetEditedLine(g, c, r, l); };
  GrLinie->OnSelectCell = [this](TObject* s) { GrLinieSelectCell(s); };

  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };

  ZbudujPrzyciski();
  // Both caches get the same two fields, so one pair of helpers can search and fill either of
  // them.
  for (TMDataSet** cache : {&DSAsortymenty, &DSJM}) {
    *cache = new TMDataSet(this);
    (*cache)->GetFields()->Add("Id", mftInteger);
    (*cache)->GetFields()->Add("Alias", mftString);
    (*cache)->Open();
  }
}

TFmTRVPorownanieEDI::~TFmTRVPorownanieEDI() { ZwolnijZakladanie(); }

// Although const, this moves the current record of Linie to the given line, and callers use that
// to read other fields afterwards. An index out of range, no TowId field and a null value all give
// -1.
int TFmTRVPorownanieEDI::TowarLinii(int linia) const {
  if (linia < 0 || linia >= Linie->GetCount()) return -1;
  Linie->SetPosition(linia);
  TMField* f = Linie->FindField("TowId");
  return !f || f->GetIsNull() ? -1 : f->GetAsInteger();
}

// Answers from the sets, not from the data, so it is only as fresh as the last SprawdzPozycje;
// with the sets still empty every line in range would pass. A line with a different VAT rate can
// be chosen, and the user is asked about it on OK.
bool TFmTRVPorownanieEDI::CzyMoznaWybrac(int linia) const {
  return !Niepowiazane.Contains(linia) && !PowiazaneZUsunietymi.Contains(linia) && linia >= 0 &&
         linia < Linie->GetCount();
}

// The index counts active sections only. With "Nazwa" hidden, column 1 is "Kody", which is why
// handlers compare names and not numbers. An index out of range gives an empty name, which matches
// no column.
AnsiString TFmTRVPorownanieEDI::NazwaSekcji(int kolumna) const {
  if (kolumna < 0 || kolumna >= HdLinie->GetActiveSectionCount()) return "";
  return HdLinie->GetActiveSections(kolumna)->GetName();
}

// Puts a line into at most one set, the first that fits: unlinked, then inactive or not found,
// then different rate. The sets are rebuilt from nothing, so it can be called again after any
// change of links.
void TFmTRVPorownanieEDI::SprawdzPozycje() {
  Niepowiazane.Clear();
  PowiazaneZUsunietymi.Clear();
  InneStawki.Clear();
  TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
  const int ile = Linie->GetActive() ? Linie->GetCount() : 0;
  // The field is looked up only when there are lines, so a closed dataset is not asked for it.
  TMField* stawkaLinii = ile > 0 ? Linie->FieldByName("Stawka") : nullptr;
  // The buffer's fields, found under its lock at the first item it holds (a
  // field once made stays for the buffer's life).
  TMField *aktywnyBufor = nullptr, *stawkaBufor = nullptr;
  for (int i = 0; i < ile; ++i) {
    // Besides giving the id, this call puts Linie on line i; the rate read through stawkaLinii at
    // the end of the pass depends on that.
    const int towId = TowarLinii(i);
    if (towId < 0) {
      Niepowiazane.Add(i);
      continue;
    }
    bool aktywny = false;
    StawkaVat stawka = 0;
    // An item the buffer lacks is read from the database; one it has not
    // either cannot be pulled, as a deleted one.
    const bool jest = bufor->ZablokujNaTowarzeZBazy(towId);
    // Only plain values are copied out while the lock is held, and the catch block releases it
    // too, as an exception would otherwise leave the buffer locked.
    try {
      if (jest && !aktywnyBufor) {
        aktywnyBufor = bufor->FieldByName("Aktywny");
        stawkaBufor = bufor->FieldByName("Stawka");
      }
      // An item that was not found counts as inactive, so its line joins the deleted ones.
      aktywny = jest && aktywnyBufor->GetAsInteger() != 0;
      if (jest) stawka = StawkaVatZPola(stawkaBufor);
    } catch (...) {
      bufor->Odblokuj();
      throw;
    }
    bufor->Odblokuj();
    if (!aktywny) {
      PowiazaneZUsunietymi.Add(i);
      continue;
    }
    // A line with no rate in the file has nothing to compare and is not reported as different.
    if (!stawkaLinii->GetIsNull() && StawkaVatZPola(stawkaLinii) != stawka) InneStawki.Add(i);
  }
  // Lines that can no longer be chosen leave the caller's set. Going from the end keeps the
  // remaining indexes valid: deleting index 1 of {2, 5, 7} moves 7 to index 1, which has already
  // been checked.
  for (int k = Wybrane->GetCount() - 1; k >= 0; --k)
    if (!CzyMoznaWybrac(Wybrane->GetValues(k))) Wybrane->Delete(k);
  PokazLiczniki();
}

void TFmTRVPorownanieEDI::PokazLiczniki() {
  PanNiepowiazanych->SetCaption(IntToStr(Niepowiazane.GetCount()));
  PanUsunietych->SetCaption(IntToStr(PowiazaneZUsunietymi.GetCount()));
  PanInnychStawek->SetCaption(IntToStr(InneStawki.GetCount()));
  PanWybranych->SetCaption(IntToStr(Wybrane->GetCount()));
}

// Brings the header into line with the import's net and gross flags; HdLinieSectionClick calls it
// again after changing one.
void TFmTRVPorownanieEDI::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == HdLinie) {
    TMSections* sekcje = HdLinie->GetSections();
    for (int i = 0; i < sekcje->GetCount(); ++i) {
      TMSection* s = sekcje->GetSections(i);
      const AnsiString n = s->GetName();
      if (n == "Cena") {
        s->SetTitle("Cena zak.");
        // Index 1 is the letter B for gross, 0 the letter N for net.
        s->SetSecondImageIndex(Edi->CenyBrutto ? 1 : 0);
      } else if (CzyCenaSp(n)) {
        if (n == "CenaSp") s->SetTitle("C. det.");
        s->SetActive(true);
        s->SetSecondImageIndex(Edi->CenySpBrutto ? 1 : 0);
      } else if (n == "Wartosc") {
        s->SetSecondImageIndex(Edi->WartosciBrutto ? 1 : 0);
        // Value, opening stock, quantity and pack size are switched off on every refresh, so
        // turning one of them on elsewhere does not last.
        s->SetActive(false);
      } else if (n == "StanPocz" || n == "Ilosc" || n == "IleWZgrzewce") {
        s->SetActive(false);
      }
    }
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

bool TFmTRVPorownanieEDI::PrzyciskZamkniecia(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony, [this] {
    // The lines are sorted again at the moment of closing, which may also drop some from Wybrane;
    // the test for an empty choice therefore has to come after it.
    SprawdzPozycje();
    UstawStan();
    if (Wybrane->GetIsEmpty()) return false;
    bool inna = false;
    // One chosen line with a different rate is enough to ask, so the loop stops at the first. Such
    // lines that were not chosen do not matter.
    for (int k = 0; k < Wybrane->GetCount() && !inna; ++k) inna = InneStawki.Contains(Wybrane->GetValues(k));
    if (inna && Application->MessageBox("UWAGA: Niektóre z wybranych pozycji mają inną stawkę VAT niż towary z "
                                        "którymi są powiązane.\r\nCzy na pewno kontynuować import ?",
                                        "Import EDI", MB_YESNO | MB_ICONQUESTION) != IDYES)
      return false;
    // Set only after all checks have passed; FormCloseQuery lets the window close without a
    // question on this flag together with mrOk.
    ZamykanieOK = true;
    return true;
  });
}

void TFmTRVPorownanieEDI::FormCloseQuery(TObject*, bool& CanClose) {
  // Both conditions are needed: the flag shows that the checks passed, the modal result that this
  // closing comes from OK. CanClose keeps the value it came with.
  if (ZamykanieOK && GetModalResult() == mrOk) return;
  // An earlier approval is withdrawn, so if the user decides to stay, the next OK has to pass the
  // checks again.
  ZamykanieOK = false;
  CanClose = Application->MessageBox("Czy rezygnujesz z importu linii do wpisu harmonogramu ?", "Import EDI",
                                     MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Called for each cell and each of its two lines. Txt is cleared first, so every early return
// leaves the cell blank, as do base-line columns without a branch below, such as prices.
void TFmTRVPorownanieEDI::GrLinieGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  if (ARow < 0 || ARow >= Linie->GetCount()) return;
  const AnsiString kol = NazwaSekcji(ACol);
  if (kol.empty()) return;
  if (UkryjCeny && (kol == "Cena" || kol == "Wartosc")) return;
  // TekstPolaLiniiEDI gets the dataset without a line number, so the record must be set before the
  // call.
  Linie->SetPosition(ARow);
  if (GrLinie->CurrentLine == 0) {
    Txt = TekstPolaLiniiEDI(Linie, kol, Edi);
    return;
  }
  const int towId = TowarLinii(ARow);
  if (towId < 0) {
    // The note stands in the name column alone; GrLinieGetAlignment centres it.
    if (kol == "Nazwa") Txt = "<brak powiązania>";
    return;
  }
  TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
  // SprawdzPozycje has read the linked items; one the database lacks shows nothing.
  if (!bufor->ZablokujNaTowarze(towId)) {
    // The lock is held even when the item was not found, so this path has to release it as well.
    bufor->Odblokuj();
    return;
  }
  try {
    if (kol == "Nazwa") {
      Txt = bufor->FieldByName("Nazwa")->GetAsString();
    } else if (kol == "Kody") {
      // The buffer's row counts the extra codes and names the unit and the
      // assortment as they were when the item was last read.
      Txt = bufor->FieldByName("Kod")->GetAsString();
      // The dots show that there are more codes: code 123 with two extra ones appears as "123...".
      if (bufor->FieldByName("IloscKodowDod")->GetAsInteger() > 0) Txt += "...";
    } else if (kol == "JM") {
      Txt = bufor->FieldByName("NazwaJM")->GetAsString();
    } else if (kol == "Asortyment") {
      Txt = bufor->FieldByName("NazwaAsortymentu")->GetAsString();
    } else if (kol == "Indeks1" || kol == "Indeks2") {
      Txt = bufor->FieldByName(kol)->GetAsString();
    } else if (kol == "Stawka") {
      Txt = StawkaVatNaTekst(StawkaVatZPola(bufor->FieldByName("Stawka")), true);
    }
  } catch (...) {
    bufor->Odblokuj();
    throw;
  }
  bufor->Odblokuj();
}

// Picks four colours, normal and highlighted, for one line of a row. The tests follow the order of
// SprawdzPozycje, and a different rate tints only the "Stawka" cell while the other two states
// colour the whole base line.
void TFmTRVPorownanieEDI::GrLinieGetColors(TMCustomGrid*, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                                           bool Highlighted) {
  if (ARow < 0 || ARow >= Linie->GetCount()) return;
  const bool stawka = NazwaSekcji(ACol) == "Stawka" && InneStawki.Contains(ARow);
  struct Kolory {
    TColor tlo, tekst, tloZazn, tekstZazn;
  } k;
  if (GrLinie->CurrentLine == 0)
    k = stawka ? Kolory{Rgb(255, 239, 239), clBlack, Rgb(95, 0, 95), Rgb(255, 255, 223)}
               : Kolory{Rgb(255, 255, 223), clBlack, Rgb(0, 0, 127), Rgb(255, 255, 223)};
  else if (Niepowiazane.Contains(ARow))
    k = {Rgb(255, 239, 239), Rgb(207, 0, 0), Rgb(95, 0, 95), clWhite};
  else if (PowiazaneZUsunietymi.Contains(ARow))
    k = {Rgb(255, 239, 239), Rgb(63, 63, 63), Rgb(95, 0, 95), Rgb(207, 207, 207)};
  else if (stawka)
    k = {Rgb(255, 239, 239), Rgb(255, 0, 0), Rgb(95, 0, 95), Rgb(255, 207, 207)};
  else
    k = {clWhite, Rgb(0, 0, 159), Rgb(0, 0, 127), Rgb(223, 223, 255)};
  // For an unlinked line's base part this gives dark red on pale pink, or white on purple when
  // highlighted.
  BGColor = Highlighted ? k.tloZazn : k.tlo;
  FGColor = Highlighted ? k.tekstZazn : k.tekst;
}

void TFmTRVPorownanieEDI::GrLinieGetImages(TMCustomGrid*, int ARow, int& StatPic, int& StatMask, int&, int&, bool) {
  StatPic = -1;
  StatMask = -1;
  const int towId = TowarLinii(ARow);
  // TowarLinii returns -1 for a row out of range too, so this test must come before the one below,
  // or such a row would get the question mark.
  if (ARow < 0 || ARow >= Linie->GetCount()) return;
  if (towId < 0) {
    StatPic = 4;
    return;
  }
  int typ = 0;
  bool aktywny = false;
  {
    // The guard holds the buffer's lock to the end of this inner block, so only the two copied
    // values are used after it.
    TTRVBlokadaTowaru blokada(Wykazy->BuforTowarow, towId);
    if (blokada.Jest()) {
      typ = Wykazy->BuforTowarow->FieldByName("TypTowaru")->GetAsInteger();
      aktywny = Wykazy->BuforTowarow->FieldByName("Aktywny")->GetAsInteger() != 0;
    }
  }
  // Type 1 gives the bottle (2), types 2 and 3 the service (3), anything else plain goods (1). An
  // item not in the buffer keeps type 0 and aktywny false, so it appears as goods crossed out.
  StatPic = typ == 1 ? 2 : (typ == 2 || typ == 3) ? 3 : 1;
  if (!aktywny) StatMask = 0;
}

// The whole base line of an unlinked row is centred; otherwise the column's own alignment applies,
// and for a column out of range Al is left as it came.
void TFmTRVPorownanieEDI::GrLinieGetAlignment(TMCustomGrid*, int ACol, int ARow, TMAlignment& Al) {
  if (GrLinie->CurrentLine == 1 && Niepowiazane.Contains(ARow)) {
    Al = maCenter;
    return;
  }
  if (ACol >= 0 && ACol < HdLinie->GetActiveSectionCount()) Al = HdLinie->GetActiveSections(ACol)->GetAlignment();
}

// Only "LP" carries a check box. Editing is off everywhere; the box is changed through
// GrLinieButtonClick.
void TFmTRVPorownanieEDI::GrLinieGetEditStyle(TMCustomGrid*, int ACol, int, TMEditStyle& EditStyle,
                                              bool& AllowEdit) {
  EditStyle = NazwaSekcji(ACol) == "LP" ? mesLeftCheck : mesStatic;
  AllowEdit = false;
}

void TFmTRVPorownanieEDI::GrLinieGetCheckState(TMCustomGrid*, int, int ARow, bool& Checked, bool& Enabled) {
  Enabled = CzyMoznaWybrac(ARow);
  Checked = Wybrane->Contains(ARow);
}

void TFmTRVPorownanieEDI::GrLinieButtonClick(TMCustomGrid*, int ACol, int ARow, bool&) {
  if (NazwaSekcji(ACol) != "LP" || !CzyMoznaWybrac(ARow)) return;
  // Remove reports whether the line was in the set, so one statement toggles: a chosen line goes
  // out, any other is added.
  if (!Wybrane->Remove(ARow)) Wybrane->Add(ARow);
  GrLinie->InvalidateCellEx(ACol, ARow);
  // A click changes the choice but not the state of any line, so the other three counters can stay
  // as they are.
  PanWybranych->SetCaption(IntToStr(Wybrane->GetCount()));
  UstawStan();
}

void TFmTRVPorownanieEDI::GrLinieGetEditedLine(TMCustomGrid*, int, int, int& Limit) { Limit = 0; }

void TFmTRVPorownanieEDI::GrLinieSelectCell(TObject*) { UstawStan(); }

// The flags belong to the import object, not to the window, so a switch made here stays in force
// after the window closes. Clicks on other columns do nothing.
void TFmTRVPorownanieEDI::HdLinieSectionClick(TMMaster*, TMSection* Section, TMouseButton Button, TShiftState) {
  if (Button != mbLeft || !Section) return;
  const AnsiString n = Section->GetName();
  if (n == "Cena")
    Edi->CenyBrutto = !Edi->CenyBrutto;
  else if (CzyCenaSp(n))
    Edi->CenySpBrutto = !Edi->CenySpBrutto;
  else
    return;
  // The price texts are worked out from Edi while painting, so the grid has to be redrawn; the
  // call after it changes the letter in the header.
  GrLinie->Invalidate();
  DaneDoKontrolki(HdLinie);
}

bool IdentyfikujTowaryEDI(TDmTRVWDWykazy* wykazy, TTRVImportLiniiEDI* edi, TMCustomDataSet* linie,
                          TVelSetOfIntegers* wybrane, const AnsiString& plik) {
  auto okno = std::make_unique<TFmTRVPorownanieEDI>(nullptr, wykazy, edi, linie, wybrane, plik);
  // The order matters: the sets must be ready before lines are selected, because the selection
  // takes only lines linked to active goods.
  okno->SprawdzPozycje();
  okno->ZaznaczWszystkie();
  const int ile = linie->GetActive() ? linie->GetCount() : 0;
  TMCfgParam* pomin = wykazy->GetParam(294, false);
  bool wynik;
  // The window is skipped only when every line is chosen, no rate differs and parameter 294 is
  // set. With 12 lines of which 11 could be chosen, it is shown whatever the parameter says.
  if (wybrane->GetCount() == ile && okno->InneStawki.GetIsEmpty() && pomin && pomin->GetAsInteger() != 0) {
    wynik = true;
  } else {
    TVelListOfIntegers szerokosci;
    okno->WczytajUstawieniaOkna(kKlucz, &szerokosci);
    TMSections* sekcje = okno->HdLinie->GetSections();
    // Both limits are needed, as the stored list may be shorter or longer than the header; columns
    // without a stored width keep their default.
    for (int i = 0; i < szerokosci.GetCount() && i < sekcje->GetCount(); ++i)
      sekcje->GetSections(i)->SetSize(szerokosci.GetValues(i));
    okno->OdswiezKontrolki();
    wynik = okno->ShowModal() == mrOk;
    // The list still holds the widths that were read, so it is emptied before the current ones are
    // added. They are saved after a cancel as well.
    szerokosci.Clear();
    for (int i = 0; i < sekcje->GetCount(); ++i) szerokosci.Add(sekcje->GetSections(i)->GetSize());
    okno->ZapiszUstawieniaOkna(kKlucz, &szerokosci);
  }
  // Applies to both paths: a file with no lines meets 0 == 0 above and could skip the window with
  // true. After a cancel wybrane keeps its contents, so the caller must go by the result and not
  // by the set.
  if (wybrane->GetIsEmpty()) wynik = false;
  return wynik;
}
