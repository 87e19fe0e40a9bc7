/*
 * Edits a document template, a list of goods with quantities, in one of two kinds. A recipe line
 * has one signed quantity, above zero for a receipt and below zero for an issue; a transfer keeps
 * its lines in pairs, the source on an even row index and the target on the odd one after it. The
 * grid callbacks read quantities from the template and names and prices from the shared goods
 * buffer, and edits go straight to the template. A change to the lines is then followed by a
 * refresh of the rows, totals and buttons. PrzedZapisem looks over the whole template before a
 * save, and a refused question stops it through Abort.
 */
#include "goods/classification/Ftrvfmwz.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvpsdl.h"
#include "framework/Utrvipcw.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvprtw.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvliar.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Dtrvwzor.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Messages.h"
#include "vcl/ui/StdCtrls.h"

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Section names are the keys of the grid callbacks. Columns are found by name because an inactive
// section shifts the numbers of those after it.
const char* const kLP = "LP";
const char* const kTowar = "Towar";
const char* const kJM = "JM";
const char* const kPrzychod = "Przychod";
const char* const kRozchod = "Rozchod";
const char* const kWartoscEw = "WartoscEw";
const char* const kWartoscDet = "WartoscDet";
const char* const kCKU = "CKU";

const char* const kKartonPoczatek =
    "W definicji zawartości kartonu karton powinien być w pierwszej pozycji, z rozchodem 1,\r\n"
    "a jego zawartość - w kolejnych pozycjach jako przychód.\r\n\r\n";

// Amounts are cut to two decimals at each step of a sum, not once at the end, so the order of
// rounding and multiplying affects the totals.
Extended Grosze(Extended x) { return TxfTools::Round(x, 2); }

// A Yes/No question titled "Uwaga"; anything but Yes ends the save silently.
void Zapytaj(const AnsiString& tekst, unsigned ikona) {
  // A warning makes No the default button. With the question icon no default is set, so the first
  // button, Yes, has it.
  const unsigned domyslny = ikona == MB_ICONWARNING ? static_cast<unsigned>(MB_DEFBUTTON2) : 0u;
  if (Application->MessageBox(tekst, "Uwaga", MB_YESNO | ikona | domyslny) != IDYES) Abort();
}

}  // namespace

TFmTRVFormularzWzorca::TFmTRVFormularzWzorca(TComponent* owner, TDmTRVWzorzec* wzorzec)
    : TFmTRVFormularzElementu(owner, wzorzec) {
  SetName("FmTRVFormularzWzorca");
  SetBorderStyle(bsSizeable);
  SetClientWidth(744);
  SetClientHeight(392 + StatBar->GetHeight());
  GetConstraints()->SetMinWidth(520);
  GetConstraints()->SetMinHeight(260);
  TMCfgParam* brutto = Wykazy->GetParam(0, false);
  // A missing parameter counts as zero, which means that sale prices are shown net.
  CenySprzedazyBrutto = brutto && brutto->GetAsInteger() != 0;
  int iloscSklepow = 0;
  const bool centrala = Wykazy->CzyCentralaSieci(iloscSklepow, false);
  // The lines show what the goods buffer holds now.
  Wykazy->OdswiezBuforTowarow(false);

  TMStatusButtons* bar = StatBar->GetButtons();
  bar->BeginUpdate();
  // The button is created hidden; UstawPrzyciski shows it once the first line is a carton and
  // enables it under a further condition.
  TMStatusButton* kopiuj = bar->Add();
  kopiuj->SetName("Kopiuj");
  kopiuj->SetText("Kopiuj z innego kartonu");
  kopiuj->SetShortCut(ShortCut('K', {ssCtrl}));
  kopiuj->SetVisible(false);
  bar->EndUpdate();

  LblNazwa = new TLabel(this);
  LblNazwa->SetName("LblNazwa");
  LblNazwa->SetParent(this);
  LblNazwa->SetBounds(48, 12, 60, 17);
  LblNazwa->SetCaption("Nazwa:");
  EdNazwa = new TEdit(this);
  EdNazwa->SetName("EdNazwa");
  EdNazwa->SetParent(this);
  EdNazwa->SetBounds(112, 10, 624, 21);
  EdNazwa->SetMaxLength(120);
  EdNazwa->SetAnchors(TAnchors{akLeft, akTop, akRight});
  EdNazwa->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  LblNazwa->SetFocusControl(EdNazwa);

  PanPozycje = new TPanel(this);
  PanPozycje->SetName("PanPozycje");
  PanPozycje->SetParent(this);
  PanPozycje->SetBounds(8, 40, 728, 272);
  PanPozycje->SetBevelOuter(bvLowered);
  PanPozycje->SetBevelInner(bvLowered);
  PanPozycje->SetCaption("");
  PanPozycje->SetAnchors(TAnchors{akLeft, akTop, akRight, akBottom});

  SBarPozycje = NowyPasekPanelu(this, PanPozycje, "SBarPozycje", &TFmTRVFormularzWzorca::SBarPozycjeButtonClick);
  // WGore and WDol carry the Shift+arrow shortcuts that do the moving, while clicking Przesun
  // explains them.
  SBarPozycje->GetButtons()->AddRows({{"Usun", "Usuń pozycję", ShortCut(VK_DELETE, {ssCtrl}), "", true},
                                      {"Przesun", "Zmiana kolejności pozycji", 0, "Shift+Strzałki", true},
                                      {"WGore", "WGore", ShortCut(VK_UP, {ssShift}), "", false},
                                      {"WDol", "WDol", ShortCut(VK_DOWN, {ssShift}), "", false},
                                      {"KartaTowaru", "Karta towaru", ShortCut(VK_F7, {}), "", true}});

  HdPozycje = NowyNaglowek(this, PanPozycje, "HdPozycje", alTop);
  for (const auto& [nazwa, tytul, szerokosc, wyrownanie] :
       {std::tuple{kLP, "LP", 32, maRightBottom}, std::tuple{kTowar, "Towar", 220, maLeftTop},
        std::tuple{kJM, "JM", 40, maLeftTop}, std::tuple{kPrzychod, "Przychód", 72, maRightBottom},
        std::tuple{kRozchod, "Rozchód", 72, maRightBottom}, std::tuple{kWartoscEw, "W cenie zak.", 88, maRightBottom},
        std::tuple{kWartoscDet, "W cenie det.", 88, maRightBottom}, std::tuple{kCKU, "CKU", 80, maLeftTop}}) {
    TMSection* s = DodajSekcje(HdPozycje, nazwa, tytul, szerokosc, wyrownanie, false);
    // The CKU column is active only when CzyCentralaSieci returned true; otherwise it drops out of
    // the column numbering.
    if (std::string(nazwa) == kCKU) s->SetActive(centrala);
  }
  GrPozycje = NowaSiatka<TMTextGrid>(this, PanPozycje, "GrPozycje", alClient);
  GrPozycje->SetTabStop(true);
  GrPozycje->SetStyle(mgsRowSelect);
  GrPozycje->SetHeader(HdPozycje);
  GrPozycje->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrPozycjeGetText(s, c, r, t); };
  GrPozycje->OnGetEditText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) {
    GrPozycjeGetEditText(s, c, r, t);
  };
  GrPozycje->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrPozycjeGetEditStyle(s, c, r, es, a);
  };
  GrPozycje->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString v, int i) {
    GrPozycjeAcceptText(s, c, r, v, i);
  };
  GrPozycje->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                   bool& h) { GrPozycjeNavigation(s, n, c, r, l, t, e, h); };
  GrPozycje->OnSelectCell = [this](TObject* s) { GrPozycjeSelectCell(s); };
  GrPozycje->OnCellClick = [this](TMCustomGrid* s, int c, int r, int x, int y, TMouseButton b, TShiftState sh) {
    GrPozycjeCellClick(s, c, r, x, y, b, sh);
  };
  GrPozycje->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool h) {
    GrPozycjeGetColors(s, c, r, bg, fg, h);
  };
  GrPozycje->OnGetAlignment = [this](TMCustomGrid* s, int c, int r, TMAlignment& a) {
    GrPozycjeGetAlignment(s, c, r, a);
  };
  HdPozycje->SetFocusControl(GrPozycje);

  auto etykieta = [this](const char* nazwa, const char* napis, int x, int y) {
    TLabel* l = NowaEtykieta(this, this, nazwa, napis, x, y);
    l->SetAnchors(TAnchors{akLeft, akBottom});
    return l;
  };
  auto edytor = [this](const char* nazwa, int x, int y, int w) {
    auto* e = new TMEditor(this);
    e->SetName(nazwa);
    e->SetParent(this);
    e->SetBounds(x, y, w, 21);
    e->SetAlignment(maRightBottom);
    e->SetAnchors(TAnchors{akLeft, akBottom});
    PodlaczTekstyEdytora(this, e);
    return e;
  };
  // The totals are results, so they take no input, are skipped by Tab and get the colour of the
  // window's surface.
  auto tylkoDoOdczytu = [](TMEditor* e) {
    e->SetAllowEdit(false);
    e->SetTabStop(false);
    e->SetColor(clBtnFace);
  };
  etykieta("LblRazemZak", "Razem w cenie zakupu (ewidencyjnej):", 8, 324);
  MEdRazemZak = edytor("MEdRazemZak", 262, 320, 110);
  tylkoDoOdczytu(MEdRazemZak);
  LblNBZak = etykieta("LblNBZak", "netto", 378, 324);
  etykieta("LblRazemDet", "Razem w cenie detalicznej:", 8, 352);
  MEdRazemSp = edytor("MEdRazemSp", 262, 348, 110);
  tylkoDoOdczytu(MEdRazemSp);
  // The caption follows the same flag that makes ObliczSumy add VAT to the retail prices.
  LblNBSp = etykieta("LblNBSp", CenySprzedazyBrutto ? "brutto" : "netto", 378, 352);
  LblStrata = etykieta("LblStrata", "Strata:", 540, 324);
  MEdStrata = edytor("MEdStrata", 596, 320, 70);
  MEdStrata->SetTabStop(true);
  LblProc = etykieta("LblProc", "%", 672, 324);
}

TFmTRVFormularzWzorca::~TFmTRVFormularzWzorca() {
  // The goods list is made without an owner by DodajTowar, on first use, so the form has to free
  // it; it is null if no goods were ever added.
  if (ListaTowarow) FreeDataModule(ListaTowarow);
  ListaTowarow = nullptr;
}

TDmTRVWzorzec* TFmTRVFormularzWzorca::GetWzorzec() const { return static_cast<TDmTRVWzorzec*>(Element); }

int TFmTRVFormularzWzorca::Ile() { return GetWzorzec()->GetIloscPozycji(); }

// Type 1 is the transfer; other types are handled as recipes throughout the form.
bool TFmTRVFormularzWzorca::Przesuniecie() { return GetWzorzec()->GetTypWzorca() == 1; }

bool TFmTRVFormularzWzorca::CzyEdycja() {
  if (Przesuniecie()) {
    // A negative value means not asked yet. The answer is kept as 0 or 1, since CzyEdycja is
    // called from painting and navigation and should not repeat the check each time.
    if (przesunieciaDozwolone_ < 0) przesunieciaDozwolone_ = CzyWzorcePrzesuniecDozwolone(Wykazy) ? 1 : 0;
    if (przesunieciaDozwolone_ == 0) return false;
  }
  return Wykazy->Baza->GetUprawnienia()->Contains(PrawoWzorcow);
}

void TFmTRVFormularzWzorca::GetIkony(int& ikona1, int& ikona2) {
  ikona1 = 20;
  ikona2 = -1;
}

void TFmTRVFormularzWzorca::UstawTytul() {
  const bool przesuniecie = Przesuniecie();
  if (Element->CzyNowy())
    SetCaption(przesuniecie ? "Nowy wzorzec przesunięcia" : "Nowy wzorzec receptury");
  else
    SetCaption((przesuniecie ? "Wzorzec przesunięcia [" : "Wzorzec receptury [") + IntToStr(Element->GetId()) + "]");
}

AnsiString TFmTRVFormularzWzorca::Kolumna(int ACol) {
  if (ACol < 0 || ACol >= HdPozycje->GetActiveSectionCount()) return {};
  return HdPozycje->GetActiveSections(ACol)->GetName();
}

// A section that is missing or inactive gives -1, so the result is not a valid column in every
// case.
int TFmTRVFormularzWzorca::IndeksKolumny(const AnsiString& nazwa) {
  for (int i = 0; i < HdPozycje->GetActiveSectionCount(); ++i)
    if (Kolumna(i) == nazwa) return i;
  return -1;
}

// ---------------------------------------------------------------- the goods buffer

int TFmTRVFormularzWzorca::PrecyzjaJM(int jmId) {
  if (!precyzjeWczytane_) {
    // The whole unit table is read on the first call and kept with the form. The flag is set
    // before the query, so a failed read is not tried again and later calls get the default.
    precyzjeWczytane_ = true;
    TKMQuery q;
    Wykazy->Baza->PowiazQuery(&q);
    q.GetSQL()->SetText("select JMId, Precyzja from JM");
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
      if (!q.GetField(1)->GetIsNull()) precyzjeJM_[q.GetField(0)->GetAsInteger()] = q.GetField(1)->GetAsInteger();
  }
  const auto it = precyzjeJM_.find(jmId);
  // A unit that is unknown, or has no precision stored, is shown with 3 decimals.
  return it == precyzjeJM_.end() ? 3 : it->second;
}

bool TFmTRVFormularzWzorca::CzytajTowar(int towId, TDaneTowaru& d) {
  int jmId = -1;
  {
    TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
    // The inner block limits the lock on the shared buffer to the reading of the fields. The
    // unit's precision is looked up after it, because that may run a query.
    TTRVBlokadaTowaru blokada(bufor, towId);
    // When the goods are not in the buffer, d is left as the caller passed it.
    if (!blokada.Jest()) return false;
    auto tekst = [bufor](const char* pole) {
      TMField* f = bufor->FindField(pole);
      return f ? Trim(f->GetAsString()) : AnsiString();
    };
    // A missing field and a null both give the fallback, so -1 stands for no article or no unit.
    auto liczba = [bufor](const char* pole, int brak) {
      TMField* f = bufor->FindField(pole);
      return f && !f->GetIsNull() ? f->GetAsInteger() : brak;
    };
    d.Nazwa = tekst("Nazwa");
    d.NazwaJM = tekst("NazwaJM");
    d.CKU = tekst("CKU");
    // FieldByName raises an exception when the field is missing, so the prices and the VAT rate
    // are required, unlike the texts and numbers read through FindField.
    d.CenaEw = CenaZPola(bufor->FieldByName("CenaEw"));
    d.CenaDet = CenaZPola(bufor->FieldByName("CenaDet"));
    d.Stawka = StawkaVatZPola(bufor->FieldByName("Stawka"));
    d.TypTowaru = liczba("TypTowaru", 0);
    d.Rodzaj = liczba("SledzPartii", 0);
    d.ArtId = liczba("ArtId", -1);
    jmId = liczba("JMId", -1);
  }
  d.Precyzja = PrecyzjaJM(jmId);
  return true;
}

bool TFmTRVFormularzWzorca::DaneLinii(int i, TDaneTowaru& d) {
  // The grid calls this while painting, where an exception would come back with each repaint. A
  // failure therefore gives an empty record and false, and d is reset so that no half-read data is
  // shown.
  try {
    if (i < 0 || i >= Ile()) return false;
    return CzytajTowar(GetWzorzec()->GetTowId(i), d);
  } catch (const std::exception&) {
    d = TDaneTowaru();
    return false;
  }
}

bool TFmTRVFormularzWzorca::CzyKarton(int i) {
  TDaneTowaru d;
  // A carton is goods of type 0 and kind 3; KopiujZInnegoKartonu tests the same pair on a loaded
  // goods object, so the two must agree.
  return DaneLinii(i, d) && d.TypTowaru == 0 && d.Rodzaj == 3;
}

bool TFmTRVFormularzWzorca::CzyKartonWPierwszej() { return CzyKarton(0); }

int TFmTRVFormularzWzorca::GetArtIdPozycji(int i) {
  TDaneTowaru d;
  // -1 covers a row out of range, goods that could not be read and goods without an article; the
  // caller cannot tell them apart.
  return DaneLinii(i, d) ? d.ArtId : -1;
}

void TFmTRVFormularzWzorca::ObliczSumy(Extended& sumaZak, Extended& sumaSp) {
  sumaZak = 0;
  sumaSp = 0;
  TDmTRVWzorzec* wz = GetWzorzec();
  const int n = Ile();
  for (int i = 0; i < n; ++i) {
    const Extended q = wz->GetIlosc(i);
    // A line without quantity adds nothing, so the buffer is not locked for it.
    if (q == 0) continue;
    TDaneTowaru d;
    CzytajTowar(wz->GetTowId(i), d);
    const Extended det = CenySprzedazyBrutto ? BruttoZNetto(d.Stawka, d.CenaDet) : d.CenaDet;
    // The price is rounded before the multiplication and the running sum after it, which keeps the
    // total in line with the rounded unit prices.
    sumaZak = Grosze(sumaZak + Grosze(d.CenaEw) * q);
    sumaSp = Grosze(sumaSp + Grosze(det) * q);
  }
}

void TFmTRVFormularzWzorca::PokazSumy() {
  Extended zak = 0, sp = 0;
  ObliczSumy(zak, sp);
  MEdRazemZak->SetText(KwotaNaTekst(true, zak));
  MEdRazemSp->SetText(KwotaNaTekst(true, sp));
  MEdRazemZak->Invalidate();
  MEdRazemSp->Invalidate();
}

// ---------------------------------------------------------------- controls and data

void TFmTRVFormularzWzorca::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (kontrolka == MEdStrata) {
    tekst = TxfTools(GetWzorzec()->GetParam1()).ToString(1, 10);
    return;
  }
  if (kontrolka == MEdRazemZak || kontrolka == MEdRazemSp) {
    // The totals have no field in the template behind them: PokazSumy puts the text into the
    // editor, and that text is handed back unchanged.
    tekst = static_cast<TMEditor*>(kontrolka)->GetText();
    return;
  }
  TFmTRVFormularzElementu::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVFormularzWzorca::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (CzyEdycja()) {
    TDmTRVWzorzec* wz = GetWzorzec();
    if (kontrolka == EdNazwa) {
      wz->UstawNazwe(EdNazwa->GetText());
      // The name is read back after storing because its colour depends on whether it equals the
      // default name.
      if (!WTrakcieZatwierdzania) DaneDoKontrolki(EdNazwa);
    } else if (kontrolka == MEdStrata) {
      Extended x = 0;
      try {
        // Text that cannot be read as a number raises an exception and counts as a loss of 0. The
        // value is stored with two decimals and then shown as stored.
        x = TxfTools().FromString(MEdStrata->GetText(), 10, true).Value();
      } catch (const std::exception&) {
        x = 0;
      }
      wz->UstawParam1(TxfTools::Round(x, 2));
      if (!WTrakcieZatwierdzania) DaneDoKontrolki(MEdStrata);
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzWzorca::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrPozycje) {
    przejdzDalej = false;
    // On the entry row Enter opens the choice of goods, since nothing can be typed there; on other
    // rows it goes on to the next cell.
    if (CzyEdycja() && GrPozycje->GetSelRow() == Ile())
      DodajTowar();
    else
      GrPozycje->HideEditorGoForward();
  }
  TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVFormularzWzorca::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVWzorzec* wz = GetWzorzec();
  const bool edycja = CzyEdycja();
  if (kontrolka == EdNazwa) {
    EdNazwa->SetText(wz->GetNazwa());
    EdNazwa->SetEnabled(edycja);
    EdNazwa->SetMaxLength(120);
    // The font is taken from the form again first, otherwise the navy of a default name would stay
    // after the name had been changed.
    EdNazwa->GetFont()->Assign(GetFont());
    if (Trim(wz->GetNazwa()) == Trim(wz->GetDomyslnaNazwa())) EdNazwa->GetFont()->SetColor(clNavy);
  } else if (kontrolka == GrPozycje) {
    GrPozycje->SetMode(edycja ? mgmPreferEdit : mgmStatic);
    GrPozycje->SetReadOnly(!edycja);
    // The extra row is the entry row, present only with the right to edit: 3 lines give 4 rows
    // with it and 3 without.
    GrPozycje->SetRows(Ile() + (edycja ? 1 : 0));
    GrPozycje->Invalidate();
  } else if (kontrolka == MEdRazemZak || kontrolka == MEdRazemSp) {
    // Both totals come from one pass over the lines, so a request for either refreshes the two
    // together.
    PokazSumy();
  } else if (kontrolka == MEdStrata) {
    const bool przesuniecie = Przesuniecie();
    // The loss applies to transfers alone; for a recipe the field and its labels are hidden and
    // the text is emptied.
    MEdStrata->SetVisible(przesuniecie);
    MEdStrata->SetEnabled(przesuniecie && edycja);
    MEdStrata->SetAllowEdit(przesuniecie && edycja);
    AnsiString t;
    if (przesuniecie) GetTekstKontrolki(t, MEdStrata, true);
    MEdStrata->SetText(t);
    MEdStrata->Invalidate();
    LblStrata->SetVisible(przesuniecie);
    LblProc->SetVisible(przesuniecie);
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzWzorca::PokazPozycje() {
  // The name goes with the rows, as its colour is judged against the template's default name,
  // which is read again here.
  DaneDoKontrolki(EdNazwa);
  DaneDoKontrolki(GrPozycje);
}

// PostMessage only queues the message, so the grid receives it after the current handler has
// finished and the new selection is in place.
void TFmTRVFormularzWzorca::PostAfterEnter() { PostMessage(GrPozycje, WM_MGRID_AFTERGRIDENTER, 0, 0); }

void TFmTRVFormularzWzorca::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* b = pasek->FindButton("Kopiuj")) {
    const bool widoczny = CzyEdycja() && CzyKartonWPierwszej();
    b->SetVisible(widoczny);
    // Copying needs the carton to be the sole line, so that the content is added to an empty
    // definition; with more lines the button stays visible but disabled.
    b->SetEnabled(widoczny && Ile() == 1);
  }
  TFmTRVFormularzElementu::UstawPrzyciski(pasek);
}

bool TFmTRVFormularzWzorca::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  // dozwolony is tested first, so the copying does not start when the button is not allowed.
  if (przycisk->HasName("Kopiuj")) return dozwolony && KopiujZInnegoKartonu();
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- the grid

void TFmTRVFormularzWzorca::GrPozycjeGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  const int n = Ile();
  // Row n is accepted because it is the entry row, which shows its placeholder in the goods column
  // and leaves the rest blank.
  if (ARow < 0 || ARow > n) return;
  const AnsiString k = Kolumna(ACol);
  if (ARow == n) {
    if (k == kTowar && CzyEdycja()) Txt = "<nowa pozycja>";
    return;
  }
  if (k == kLP) {
    Txt = IntToStr(ARow + 1);
    return;
  }
  TDmTRVWzorzec* wz = GetWzorzec();
  TDaneTowaru d;
  const bool jest = DaneLinii(ARow, d);
  if (k == kTowar) {
    Txt = d.Nazwa;
  } else if (k == kJM) {
    Txt = d.NazwaJM;
  } else if (k == kCKU) {
    Txt = d.CKU;
  } else if (k == kPrzychod || k == kRozchod) {
    Extended x = 0;
    // A transfer keeps receipt and issue as separate readings, a recipe as one signed number. A
    // recipe quantity of -2 is blank under Przychod and 2 under Rozchod, and zero is blank in
    // both.
    if (Przesuniecie())
      x = k == kPrzychod ? wz->GetIloscPlus(ARow) : wz->GetIloscMinus(ARow);
    else
      x = k == kPrzychod ? wz->GetIlosc(ARow) : -wz->GetIlosc(ARow);
    if (x > 0) Txt = LiczbaDlaUzytkownika(IloscNaTekst(d.Precyzja, true, x));
  } else if ((k == kWartoscEw || k == kWartoscDet) && jest) {
    const Extended q = wz->GetIlosc(ARow);
    if (q == 0) return;
    Extended cena = d.CenaEw;
    if (k == kWartoscDet) cena = CenySprzedazyBrutto ? BruttoZNetto(d.Stawka, d.CenaDet) : d.CenaDet;
    // The value keeps the sign of the quantity, so an issue of 3 at 1.20 shows as -3.60. The price
    // is rounded first, as in ObliczSumy.
    Txt = WartoscNaTekst(true, Iloczyn(Grosze(cena), q));
  }
}

void TFmTRVFormularzWzorca::GrPozycjeGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt) {
  const AnsiString k = Kolumna(ACol);
  if (ARow >= 0 && ARow < Ile() && (k == kPrzychod || k == kRozchod)) {
    TDmTRVWzorzec* wz = GetWzorzec();
    Extended x = 0;
    if (Przesuniecie())
      x = k == kPrzychod ? wz->GetIloscPlus(ARow) : wz->GetIloscMinus(ARow);
    else
      x = k == kPrzychod ? wz->GetIlosc(ARow) : -wz->GetIlosc(ARow);
    // The editor gets a fixed precision of 3 instead of the unit's own, and an empty text for zero
    // so that typing starts in a blank cell.
    Txt = x > 0 ? IloscNaTekst(3, false, x) : AnsiString();
    return;
  }
  GrPozycjeGetText(Sender, ACol, ARow, Txt);
}

void TFmTRVFormularzWzorca::GrPozycjeGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                  bool& AllowEdit) {
  EditStyle = mesStatic;
  AllowEdit = false;
  if (!CzyEdycja() || ARow < 0 || ARow >= Ile()) return;
  const AnsiString k = Kolumna(ACol);
  bool mozna = k == kPrzychod || k == kRozchod;
  // In a transfer each row has one quantity cell: Rozchod on rows 0, 2, 4 for the source and
  // Przychod on rows 1, 3, 5 for the target.
  if (mozna && Przesuniecie()) mozna = k == (ARow % 2 ? kPrzychod : kRozchod);
  if (!mozna) return;
  EditStyle = mesEdit;
  AllowEdit = true;
}

void TFmTRVFormularzWzorca::GrPozycjeAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString& Value, int) {
  if (!CzyEdycja() || ARow < 0 || ARow >= Ile()) return;
  const AnsiString k = Kolumna(ACol);
  if (k != kPrzychod && k != kRozchod) return;
  const AnsiString tekst = Trim(Value);
  // Clearing the cell stores zero, which takes the quantity off the line without removing the
  // line.
  const Extended x = tekst.empty() ? 0 : IloscZTekstu(tekst, 3, false);
  TDmTRVWzorzec* wz = GetWzorzec();
  if (!Przesuniecie()) {
    // The column gives the sign: 2 typed under Rozchod is stored as -2. Both columns share this
    // one number, so an entry in one replaces what stood in the other.
    wz->UstawIlosci(ARow, k == kPrzychod ? x : -x);
    GrPozycje->InvalidateRowEx(ARow);
  } else if (k == kPrzychod) {
    wz->UstawIloscPlus(ARow, x);
    // The row above is the source of the same pair and is repainted too, in case the change on the
    // target altered it; the branch for the issue does the same with the row below.
    if (ARow > 0) GrPozycje->InvalidateRowEx(ARow - 1);
  } else {
    wz->UstawIloscMinus(ARow, x);
    if (ARow + 1 < Ile()) GrPozycje->InvalidateRowEx(ARow + 1);
  }
  PokazSumy();
  // The first line is tied to the template's default name, so the name field is refreshed when
  // that line changes.
  if (ARow == 0) DaneDoKontrolki(EdNazwa);
}

int TFmTRVFormularzWzorca::KolumnaWierszaPrzesuniecia(int wiersz) {
  return IndeksKolumny(wiersz % 2 ? kPrzychod : kRozchod);
}

// Proposes the column for a recipe line without quantity. Row 1 takes the side opposite to row 0,
// and later rows repeat the side of the row above: after 5 and -1, row 2 starts under Rozchod.
int TFmTRVFormularzWzorca::KolumnaPustejLinii(int wiersz) {
  TDmTRVWzorzec* wz = GetWzorzec();
  if (wiersz <= 0) return IndeksKolumny(kPrzychod);
  if (wiersz == 1) return IndeksKolumny(wz->GetIlosc(0) > 0 ? kRozchod : kPrzychod);
  return IndeksKolumny(wz->GetIlosc(wiersz - 1) < 0 ? kRozchod : kPrzychod);
}

void TFmTRVFormularzWzorca::GrPozycjeNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow,
                                                int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled) {
  Handled = true;
  TDmTRVWzorzec* wz = GetWzorzec();
  const int n = Ile();
  const bool edycja = CzyEdycja();
  const bool przesuniecie = Przesuniecie();
  const int przychod = IndeksKolumny(kPrzychod);
  const int rozchod = IndeksKolumny(kRozchod);
  if (Nav == mgnAcceptEdit && ARow >= 0 && ARow < n) {
    // Accepting an empty quantity on a recipe line does not leave the row: the editor moves to the
    // other quantity column, so that the line can still get its amount there.
    if (!przesuniecie && edycja && PorownajIlosci(3, wz->GetIlosc(ARow), 0) == 0) {
      // A recipe line still without quantity: the other quantity section.
      ACol = ACol == przychod ? rozchod : przychod;
      EdMode = true;
      return;
    }
    ++ARow;
    // Without the right there is no entry row, so going past the last line returns to the first.
    if (ARow >= n && !edycja) ARow = 0;
    if (ARow < n && edycja) {
      EdMode = true;
      if (przesuniecie) ACol = KolumnaWierszaPrzesuniecia(ARow);
    }
  } else {
    Sender->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  }
  if (!edycja || ARow < 0) return;
  if (ARow >= n) {
    // The entry row takes no typing: its goods are picked from a list, so the selection sits on
    // the goods column with the editor closed.
    ACol = IndeksKolumny(kTowar);
    EdMode = false;
    return;
  }
  // When the row changes, the column is chosen from the line itself: the side that holds its
  // quantity, or the proposed one for an empty line. Sideways moves skip this, or the other
  // quantity column could not be reached.
  if (Nav == mgnEnter || Nav == mgnUp || Nav == mgnDown || Nav == mgnAcceptEdit) {
    if (przesuniecie) {
      ACol = KolumnaWierszaPrzesuniecia(ARow);
    } else {
      const Extended q = wz->GetIlosc(ARow);
      if (q > 0)
        ACol = przychod;
      else if (q < 0)
        ACol = rozchod;
      else
        ACol = KolumnaPustejLinii(ARow);
    }
  } else if (przesuniecie) {
    ACol = KolumnaWierszaPrzesuniecia(ARow);
  } else if (ACol < przychod) {
    // Sideways moves are held between the two quantity columns. This relies on Przychod standing
    // to the left of Rozchod, the order in which the constructor adds them.
    ACol = przychod;
  } else if (ACol > rozchod) {
    ACol = rozchod;
  }
}

void TFmTRVFormularzWzorca::GrPozycjeSelectCell(TObject*) {
  UstawStan();
  UstawTytul();
}

void TFmTRVFormularzWzorca::GrPozycjeCellClick(TMCustomGrid*, int, int ARow, int, int, TMouseButton Button,
                                               TShiftState Shift) {
  // Only a double left click on the entry row adds goods; a single click there just selects it.
  if (Button != mbLeft || !Shift.Contains(ssDouble) || !CzyEdycja() || ARow != Ile()) return;
  AktywujKontrolke(GrPozycje);
  GrPozycje->SetSelRow(ARow);
  DodajTowar();
}

void TFmTRVFormularzWzorca::GrPozycjeGetColors(TMCustomGrid*, int, int ARow, TColor&, TColor& FG,
                                               bool Highlighted) {
  // The first line gets a colour of its own. The test for lines keeps an empty template out of it,
  // because there row 0 is the entry row and should be green.
  if (ARow == 0 && Ile() > 0)
    FG = Highlighted ? clAqua : clNavy;
  else if (ARow == Ile() && CzyEdycja())
    FG = Highlighted ? clLime : clGreen;
}

void TFmTRVFormularzWzorca::GrPozycjeGetAlignment(TMCustomGrid*, int ACol, int ARow, TMAlignment& Al) {
  const AnsiString k = Kolumna(ACol);
  if (k == kTowar || k == kJM || k == kCKU)
    Al = ARow == Ile() && k == kTowar ? maCenter : maLeftTop;
  else if (!k.empty())
    Al = maRightBottom;
}

// ---------------------------------------------------------------- the line bar

void TFmTRVFormularzWzorca::UstawStan() {
  TFmTRVFormularzElementu::UstawStan();
  if (!SBarPozycje || !GrPozycje) return;
  TDmTRVWzorzec* wz = GetWzorzec();
  const int n = Ile();
  const int wiersz = GrPozycje->GetSelRow();
  // The buttons need the focus in the grid, so their shortcuts do nothing while another field is
  // being edited.
  const bool mozna = CzyEdycja() && GetAktywnaKontrolka() == GrPozycje;
  const bool naLinii = mozna && wiersz >= 0 && wiersz < n;
  // With true as the last argument the template is just asked whether the line can move; the click
  // handler passes false to move it. The rules for moving thus stay in the template.
  const bool wGore = naLinii && wz->PrzesunPozycje(wiersz, false, true);
  const bool wDol = naLinii && wz->PrzesunPozycje(wiersz, true, true);
  TMStatusButtons* przyciski = SBarPozycje->GetButtons();
  przyciski->BeginUpdate();
  SBarPozycje->ButtonByName("Usun")->SetEnabled(naLinii);
  SBarPozycje->ButtonByName("Przesun")->SetEnabled(wGore || wDol);
  SBarPozycje->ButtonByName("WGore")->SetEnabled(wGore);
  SBarPozycje->ButtonByName("WDol")->SetEnabled(wDol);
  // This button is allowed by the row and focus alone; PokazKarteTowaru checks the lower bound of
  // the row itself.
  SBarPozycje->ButtonByName("KartaTowaru")->SetEnabled(mozna && n > 0 && wiersz < n);
  przyciski->EndUpdate();
}

void TFmTRVFormularzWzorca::SBarPozycjeButtonClick(TMStatusButtonBar*, TMStatusButton* AButton, bool& Handled) {
  if (!CzyEdycja() || GetAktywnaKontrolka() != GrPozycje) return;
  TDmTRVWzorzec* wz = GetWzorzec();
  const int wiersz = GrPozycje->GetSelRow();
  if (AButton->HasName("Usun")) {
    if (wiersz < 0 || wiersz >= Ile()) return;
    // An open editor is dropped before the line goes, so that its text cannot be accepted into the
    // line that takes over the row.
    GrPozycje->DiscardEditor();
    wz->UsunPozycje(wiersz);
    PokazPozycje();
    PokazSumy();
    UstawStan();
    UstawTytul();
  } else if (AButton->HasName("Przesun")) {
    Application->MessageBox("Użyj klawiatury: SHIFT + strzałka w górę lub w dół\r\n"
                            "aby zmienić kolejność pozycji wzorca",
                            "Wzorzec dokumentu", MB_OK | MB_ICONINFORMATION);
  } else if (AButton->HasName("WGore") || AButton->HasName("WDol")) {
    const bool wDol = AButton->HasName("WDol");
    // A move that the template refuses counts as handled and leaves the selection and totals
    // alone.
    if (wiersz < 0 || wiersz >= Ile() || !wz->PrzesunPozycje(wiersz, wDol, false)) {
      Handled = true;
      return;
    }
    GrPozycje->DiscardEditor();
    PokazPozycje();
    // Transfer lines move as pairs, so the selection follows by two rows: from row 2 down to row
    // 4, again a source line. In a recipe it moves by one.
    const int krok = Przesuniecie() ? 2 : 1;
    GrPozycje->SetSelRow(wiersz + (wDol ? krok : -krok));
    if (krok == 2) GrPozycje->Invalidate();
    PokazSumy();
    UstawStan();
    UstawTytul();
    PostAfterEnter();
  } else if (AButton->HasName("KartaTowaru")) {
    PokazKarteTowaru();
  } else {
    return;
  }
  Handled = true;
}

void TFmTRVFormularzWzorca::PokazKarteTowaru() {
  const int wiersz = GrPozycje->GetSelRow();
  if (wiersz < 0 || wiersz >= Ile()) return;
  AktywujKontrolke(GrPozycje);
  {
    // The goods object lives in its own block and is freed before the grid is refreshed; the
    // refresh is needed as the edit may have changed what the line shows.
    TDataModulePtr<TDmTRVTowar> towar = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
    towar->Wczytaj(GetWzorzec()->GetTowId(wiersz));
    towar->Edytuj();
  }
  DaneDoKontrolki(GrPozycje);
  UstawStan();
}

// ---------------------------------------------------------------- adding goods

void TFmTRVFormularzWzorca::DodajTowar() {
  TDmTRVWzorzec* wz = GetWzorzec();
  if (!ListaTowarow) {
    // The list is created once and kept until the form closes, so the settings made here and the
    // last position last from one addition to the next.
    ListaTowarow = CreateDataModule<TDmTRVListaTowarow>(nullptr, Wykazy, false);
    ListaTowarow->StatusFiltru = 0;
    ListaTowarow->ZmianaStatusuDozwolona = true;
  }
  const int n = Ile();
  // The list opens filtered to the article of the last line, which helps when several goods of one
  // article are added in a row; -1 is passed when it has none.
  if (n > 0) ListaTowarow->ArtykulFiltru = GetArtIdPozycji(n - 1);
  if (!Przesuniecie()) {
    int id = -1;
    if (!ListaTowarow->Wybierz(nullptr, &id) || id < 0) return;
    // The chosen goods are remembered as the list's position for the next addition.
    ListaTowarow->PozycjaKlucz2 = id;
    wz->DodajPozycje(id, -1);
  } else {
    // The target is checked against the source too: the same goods twice
    // would leave a lone issue line once the second line is refused.
    auto wybierz = [this, wz](int& id, int juzWybrany) {
      id = -1;
      if (!ListaTowarow->Wybierz(nullptr, &id) || id < 0) return false;
      ListaTowarow->PozycjaKlucz2 = id;
      if (!wz->CzyJestTowar(id) && id != juzWybrany) return true;
      Application->MessageBox("Wybrany towar jest już na wzorcu.\nNie można wprowadzić drugi raz tego samego towaru.",
                              "Uwaga", MB_OK | MB_ICONWARNING);
      return false;
    };
    int zrodlo = -1, cel = -1;
    // Both goods are chosen before either is added, so cancelling the second choice leaves the
    // template as it was, without half a pair.
    if (!wybierz(zrodlo, -1) || !wybierz(cel, zrodlo)) return;
    wz->DodajPozycje(zrodlo, -1);
    wz->DodajPozycje(cel, -1);
  }
  // The rows have to be counted anew before the selection is set, since the new last line lies
  // where the entry row was.
  PokazPozycje();
  const int ile = Ile();
  const int ostatni = ile - 1;
  int kolumna = IndeksKolumny(kPrzychod);
  if (Przesuniecie()) {
    kolumna = KolumnaWierszaPrzesuniecia(ostatni);
  } else if (ile == 2) {
    // The second recipe line is offered the side opposite to the first. Further ones follow the
    // line before: after a first line of -1 and a second of 4, the third starts under Przychod.
    kolumna = IndeksKolumny(wz->GetIlosc(0) > 0 ? kRozchod : kPrzychod);
  } else if (ile > 2) {
    kolumna = IndeksKolumny(wz->GetIlosc(ostatni - 1) > 0 ? kPrzychod : kRozchod);
  }
  GrPozycje->SetSelRow(ostatni);
  GrPozycje->SetSelCol(kolumna);
  PostAfterEnter();
  PokazSumy();
  UstawStan();
}

// ---------------------------------------------------------------- before saving

void TFmTRVFormularzWzorca::PrzedZapisem() {
  TDmTRVWzorzec* wz = GetWzorzec();
  const int n = Ile();
  // Starts at the second line, since a carton in the first is the normal case. One question is
  // enough, so the search stops at the first carton found; the number shown counts from 1.
  for (int i = 1; i < n; ++i) {
    if (!CzyKarton(i)) continue;
    Zapytaj(AnsiString(kKartonPoczatek) + "Znaleziono karton w pozycji " + IntToStr(i + 1) +
                " !\r\nCzy na pewno zapisać taki wzorzec ?",
            MB_ICONWARNING);
    break;
  }
  if (n > 0 && CzyKartonWPierwszej()) {
    // One carton issued is stored as -1; a receipt of 1 or an issue of 2 both lead to the
    // question.
    if (PorownajIlosci(3, wz->GetIlosc(0), -1) != 0)
      Zapytaj(AnsiString(kKartonPoczatek) +
                  "Karton w pierwszej pozycji wzorca nie ma rozchodu 1 !\r\n"
                  "Czy na pewno zapisać taki wzorzec receptury ?",
              MB_ICONWARNING);
    for (int i = 1; i < n; ++i)
      if (wz->GetIlosc(i) < 0)
        Zapytaj(AnsiString(kKartonPoczatek) + "Towar w pozycji " + IntToStr(i + 1) +
                    " wzorca ma wpisany rozchód a nie przychód !\r\nCzy na pewno zapisać taki wzorzec ?",
                MB_ICONWARNING);
    std::set<int> artykuly;
    // Goods without an article enter the set as -1, so lines with articles 7, 7 and none give two
    // entries and the question is asked.
    for (int i = 1; i < n; ++i) artykuly.insert(GetArtIdPozycji(i));
    if (artykuly.size() > 1)
      Zapytaj("Nie wszystkie pozycje zawartości kartonu należą do tego samego artykułu.\r\n"
              "Czy na pewno zapisać taki wzorzec z zawartością w różnych artykułach ?",
              MB_ICONWARNING);
  }
  int iloscSklepow = 0;
  if (Wykazy->CzyCentralaSieci(iloscSklepow, false)) {
    // The set is filled once, before the loop, so that the lines are compared in memory.
    TVelSetOfIntegers centralne(100);
    PobierzTowaryZCKU(Wykazy, &centralne);
    for (int i = 0; i < n; ++i)
      if (!centralne.Contains(wz->GetTowId(i)))
        Zapytaj("Nie wszystkie towary w pozycjach wzorca są towarami centralnymi.\r\n"
                "Taki wzorzec nie będzie eksportowany do sklepów.\r\n"
                "Czy na pewno zapisać wzorzec ?",
                MB_ICONQUESTION);
  }
  Extended zak = 0, sp = 0;
  ObliczSumy(zak, sp);
  // A template without lines also gives 0 and passes. Only the total at purchase prices is tested;
  // the retail one is computed along with it but not used.
  if (zak != 0)
    Zapytaj("Sumy przychodu i rozchodu w cenach zakupu nie są równe.\r\n"
            "Zapis dokumentów wystawionych na podstawie takiego wzorca może być powodem rozbieżności w raportach.\r\n"
            "Czy na pewno zapisać wzorzec ?",
            MB_ICONQUESTION);
}

// ---------------------------------------------------------------- copying another carton's content

bool TFmTRVFormularzWzorca::KopiujZInnegoKartonu() {
  TDmTRVWzorzec* wz = GetWzorzec();
  // False means that nothing was started. Past this point the result is true even when the user
  // cancels or is refused, because the click has been dealt with.
  if (!CzyEdycja() || !CzyKartonWPierwszej() || Ile() != 1) return false;
  const int wlasny = wz->GetTowId(0);
  const AnsiString tytul = "Nie można skopiować";

  int karton = -1;
  {
    TVelSetOfIntegers wykluczone(10);
    // The carton being defined is taken off the list, as it cannot be the source of its own
    // content.
    wykluczone.Add(wlasny);
    TDataModulePtr<TDmTRVListaTowarow> lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, Wykazy, false);
    lista->TypyTowarow = TTRVTypyTowarow(1);
    lista->TypyDostepne = TTRVTypyTowarow(1);
    lista->UstawTypySzczegolowe(true);
    lista->TowaryZwykle = lista->TowaryPrasa = lista->TowaryPaliwa = lista->TowaryWiniety = lista->TowaryZestawy =
        false;
    lista->TowaryKartony = true;
    lista->TowaryWykluczone = &wykluczone;
    const bool wybrany = lista->Wybierz(nullptr, &karton);
    // The list was given a pointer to a local set, so it is cleared as soon as the choice is over.
    lista->TowaryWykluczone = nullptr;
    if (!wybrany || karton < 0 || karton == wlasny) return true;
  }

  int ile = 0;
  bool poprawny = false;
  const int zrodloId = ZnajdzWzorzecZTowarem(Wykazy, karton, ile, poprawny);
  if (zrodloId < 0 || !poprawny) {
    Application->MessageBox("Wybrany karton nie ma zdefiniowanej zawartości\r\n"
                            "lub jego wzorzec zawartości nie jest poprawny.\r\n",
                            tytul, MB_OK | MB_ICONWARNING);
    return true;
  }
  // With several templates for the chosen carton one has been picked already, so the user must
  // agree to go on; the default answer is No.
  if (ile >= 2 &&
      Application->MessageBox("Wybrany karton ma zdefiniowany więcej niż jeden wzorzec zawartości.\r\n"
                              "Program wybrał tylko jeden z nich, być może niewłaściwy.\r\n"
                              "Czy kontynuować ?",
                              "Kopiowanie wzorca zawartości", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
    return true;

  // The source content as (size value, net quantity) in line order.
  std::vector<std::pair<int, Extended>> pary;
  bool zrodloPoprawne = true;
  int artId = -1;
  int parRozmiaru = -1;
  {
    TDataModulePtr<TDmTRVTowar> towar = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
    TDataModulePtr<TDmTRVWzorzec> zrodlo = MakeDataModule<TDmTRVWzorzec>(nullptr, Wykazy);
    TDataModulePtr<TDmTRVKategoria> kategoria = MakeDataModule<TDmTRVKategoria>(nullptr, Wykazy);
    towar->Wczytaj(wlasny);
    // The article of the carton being defined is kept, to open the article list on it later; the
    // same goods object is then reused for the content lines.
    artId = towar->GetArtId();
    zrodlo->Wczytaj(zrodloId);
    std::set<int> wartosci;
    for (int i = 1; i < zrodlo->GetIloscPozycji() && zrodloPoprawne; ++i) {
      towar->Wczytaj(zrodlo->GetTowId(i));
      const int katId = towar->GetKatId();
      if (katId < 0) {
        zrodloPoprawne = false;
        break;
      }
      // The category is loaded again only when it differs from the one held. CzyNowy comes first,
      // since before the first load the object has no category to compare with.
      if (kategoria->CzyNowy() || kategoria->GetId() != katId) kategoria->Wczytaj(katId);
      const int parId = kategoria->GetParRozmiarId();
      // All content lines must share one size parameter: the first line sets it, and a category
      // without one, or with another, rejects the source.
      if (parId < 0 || (parRozmiaru >= 0 && parId != parRozmiaru)) {
        zrodloPoprawne = false;
        break;
      }
      parRozmiaru = parId;
      const int wartosc = towar->GetWartoscParametru(parId);
      // insert reports false for a value already present. Two lines of the same size would both
      // find the same goods in the target article, so a repeat rejects the source.
      if (!wartosci.insert(wartosc).second) {
        zrodloPoprawne = false;
        break;
      }
      pary.emplace_back(wartosc, zrodlo->GetIlosc(i));
    }
  }
  if (!zrodloPoprawne) {
    Application->MessageBox("Wzorzec zawartości wybranego kartonu nie spełnia warunków kopiowania.\r\n"
                            "Wszystkie składniki powinny mieć ten sam parametr 'rozmiar' (wybierany w kategorii),\r\n"
                            "a każdy składnik powinien mieć inną wartość tego parametru.\r\n",
                            tytul, MB_OK | MB_ICONWARNING);
    return true;
  }

  int docelowy = -1;
  {
    TDataModulePtr<TDmTRVListaArtykulow> artykuly = MakeDataModule<TDmTRVListaArtykulow>(nullptr, Wykazy, false);
    artykuly->PozycjaKlucz2 = artId;
    // Cancelling here still leaves the template with its carton alone, as no line has been added
    // yet.
    if (!artykuly->Wybierz(nullptr, &docelowy) || docelowy < 0) return true;
  }
  int brakuje = 0;
  {
    TDataModulePtr<TDmTRVArtykul> artykul = MakeDataModule<TDmTRVArtykul>(nullptr, Wykazy);
    artykul->Wczytaj(docelowy);
    TVelSetOfIntegers rozmiary(100);
    artykul->WczytajTowary(&rozmiary);
    TDataModulePtr<TDmTRVTowar> towar = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
    for (const auto& [wartosc, ilosc] : pary) {
      int znaleziony = -1;
      // Goods of the target article are loaded one after another until one matches, and the search
      // ends at the first.
      for (int k = 0; k < rozmiary.GetCount() && znaleziony < 0; ++k) {
        towar->Wczytaj(rozmiary.GetValues(k));
        // A carton can belong to the article as well, so it is skipped; otherwise it could be
        // taken for one of the sizes.
        if (towar->GetTypTowaru() == 0 && towar->GetRodzajTowaru() == 3) continue;
        int w = 0;
        // Both the parameter and its value must agree. The pair (4, 2) looks for goods with value
        // 4 of the size parameter and gives them a line with quantity 2.
        if (towar->ZnajdzWartoscParametru(parRozmiaru, w) && w == wartosc) znaleziony = towar->GetId();
      }
      if (znaleziony < 0) {
        // A size missing from the article does not stop the copying: the other lines are added and
        // the number left out is reported at the end.
        ++brakuje;
        continue;
      }
      // The quantity is set through the index that DodajPozycje returns, so the line need not be
      // searched for.
      const int linia = wz->DodajPozycje(znaleziony, -1);
      wz->UstawIlosci(linia, ilosc);
    }
  }
  // The window is refreshed before the message about missing sizes, so the copied lines are
  // already there when the user reads it.
  PokazPozycje();
  PokazSumy();
  UstawStan();
  if (brakuje > 0)
    Application->MessageBox("Wybrany wzorzec zawartości kartonu zawiera takie rozmiary,\r\n"
                            "których (jeszcze) nie założono w wybranym artykule dla nowego kartonu.\r\n"
                            "Nie znaleziono odpowiednich rozmiarów dla " +
                                IntToStr(brakuje) +
                                " pozycji oryginalnego wzorca zawartości.\r\n"
                                "Te pozycje zostały pominięte.",
                            "Kopiowanie wzorca zawartości", MB_OK | MB_ICONWARNING);
  return true;
}
