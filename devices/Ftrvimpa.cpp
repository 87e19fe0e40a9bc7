/*
 * Gathers the lines of one or more fiscal receipts into a local dataset, lets the user choose
 * among them in a modal window, and writes the chosen lines onto a document. The two entry points
 * at the end create the window, fill the dataset, set the initial choice and then either write at
 * once or show the window, whose OK button runs the same write. Loading has to come before the
 * initial choice and before the window's captions are set, because both read what loading
 * gathered. Field access goes through the dataset's current row, so a row must be made current
 * before its fields are read or written. Rows with a negative quantity are shown but cannot be
 * chosen.
 */
#include "devices/Ftrvimpa.h"

#include "context/Dwykazy.h"
#include "context/Utrvkody.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvkasa.h"
#include "devices/Dtrvpar.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlido.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "documents/Utrvkart.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <memory>
#include <utility>
#include <vector>

namespace {

Extended R(Extended x, int miejsca) { return TxfTools::Round(x, miejsca); }

constexpr int kTypZwrot = 8;
constexpr int kTypReklamacja = 24;
constexpr int kTypFakturaDoParagonu = 36;

int Ustawienie(TDmTRVWDWykazy* wykazy, int numer) { return wykazy->GetParam(numer, true)->GetAsInteger(); }

const char* const kTytulWciagania = "Wciąganie paragonu na dokument";

// The receipt number stands in text 29 of the document as one of the
// numbers that the pulls joined with ", ".
bool CzyNumerWTekscie(const AnsiString& tekst, const AnsiString& numer) {
  const AnsiString t = Trim(tekst);
  const AnsiString n = Trim(numer);
  if (n.empty() || t.size() < n.size()) return false;
  if (t == n) return true;
  // The separator is part of each comparison, so a number does not match inside a longer one: "12"
  // is not found in "112, 45", but it is found in "12, 45", "45, 12" and "7, 12, 45".
  const AnsiString sep = ", ";
  if (t.compare(0, n.size() + sep.size(), n + sep) == 0) return true;
  if (t.size() >= n.size() + sep.size() && t.compare(t.size() - n.size() - sep.size(), AnsiString::npos, sep + n) == 0)
    return true;
  return t.find(sep + n + sep) != AnsiString::npos;
}

// Refuses, with a message, a receipt already pulled onto the document.
bool OdmowJuzWciagniety(TDmTRVDokument* dokument, const AnsiString& numer) {
  // Text 29 is the list that WciagnijPozycje extends after a successful pull, so this test sees
  // earlier pulls and not the receipts gathered in the current window.
  if (!CzyNumerWTekscie(dokument->GetTekst(29), numer)) return false;
  Application->MessageBox("Paragon " + Trim(numer) + " został już wciągnięty na ten dokument.\r\n"
                          "Nie można wciągnąć go drugi raz.",
                          kTytulWciagania, MB_OK | MB_ICONWARNING);
  // True means refused: the caller has to stop before it adds or writes anything for this receipt.
  return true;
}

// The text of an exception for a message.
AnsiString TekstBledu(const std::exception* e) {
  const EMException::Texts t = EMException::TextsOf(e);
  return Trim(t.message);
}

}  // namespace

// ---------------------------------------------------------------- the window

TFmTRVImportParagonu::TFmTRVImportParagonu(TComponent* owner, TDmTRVDokument* dokument)
    : TFmTRVWDDlgBase(owner), Dokument(dokument) {
  SetName("FmTRVImportParagonu");
  SetCaption("Import paragonu fiskalnego na dokument");
  SetClientWidth(600);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  // The first string is the key by which PrzyciskStatusu, UstawPrzyciski and the key handlers find
  // a button, so renaming one here means renaming it there too.
  const TTRVPrzyciskPaska polecenia[] = {{"OK", "Wciągnij pozycje na dokument", ShortCut(VK_F2, {}), true},
                   {"Anuluj", "Rezygnacja", ShortCut(VK_ESCAPE, {}), true},
                   {"FiltrTowary", "", ShortCut(VK_F10, {}), false},
                   {"FiltrSpOpak", "", ShortCut(VK_F11, {}), false},
                   {"Wszystkie", "Zazn. wsz.", ShortCut(VK_INSERT, {}), true},
                   {"Zadne", "Odzn. wsz.", ShortCut(VK_DELETE, {}), true},
                   {"Zbijac", "", ShortCut('Z', {ssCtrl}), false}};
  DodajPrzyciskiPaska(przyciski, polecenia);
  // Enter is named as well because EnterWKontrolce presses this button when the grid has the
  // focus.
  if (TMStatusButton* ok = przyciski->Find("OK")) ok->SetShortCutText("F2, Enter");
  przyciski->EndUpdate();

  auto panel = [this](const char* nazwa, TWinControl* rodzic, int y, int h) {
    auto* p = new TPanel(this);
    p->SetName(nazwa);
    p->SetParent(rodzic);
    p->SetBounds(0, y, 600, h);
    p->SetBevelOuter(bvNone);
    p->SetCaption("");
    return p;
  };
  auto pole = [&](const char* nazwa, int y) {
    TLabel* l = NowaEtykieta(this, PanOpis, nazwa, "", 130, y, 460);
    l->GetFont()->SetStyle({fsBold});
    return l;
  };

  PanOpis = panel("PanOpis", this, 0, 66);
  LblUrzadzenie = NowaEtykieta(this, PanOpis, "LblUrzadzenie", "Kasa/drukarka:", 8, 4, 118);
  StUrzadzenie = pole("StUrzadzenie", 4);
  LblData = NowaEtykieta(this, PanOpis, "LblData", "Data wystawienia:", 8, 24, 118);
  StData = pole("StData", 24);
  LblCechy = NowaEtykieta(this, PanOpis, "LblCechy", "Numer paragonu:", 8, 44, 118);
  StCechy = pole("StCechy", 44);

  PanPozycje = panel("PanPozycje", this, 66, 240);
  PanPozycje->SetBevelOuter(bvLowered);
  // The helper places a panel at the left edge with the full 600 width; these bounds replace that
  // with a margin of 4 on both sides (4 + 592 + 4 = 600).
  PanPozycje->SetBounds(4, 66, 592, 240);
  HdPozycje = NowyNaglowek(this, PanPozycje, "HdPozycje", alTop);
  // The order of the sections is the column numbering that GrPozycjeGetText switches on, 0 for LP
  // to 4 for Wartosc, and column 0 also carries the check box.
  const struct {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
    TMAlignment wyrownanie;
  } sekcje[] = {{"LP", "LP", 50, maRightBottom},
                {"Towar", "Towar", 250, maLeftTop},
                {"Cena", "Cena", 80, maRightBottom},
                {"Ilosc", "Ilość", 80, maRightBottom},
                {"Wartosc", "Wartość", 90, maRightBottom}};
  for (const auto& s : sekcje) {
    TMSection* sekcja = HdPozycje->GetSections()->Add();
    sekcja->SetName(s.nazwa);
    sekcja->SetTitle(s.tytul);
    sekcja->SetAllowClick(false);
    sekcja->SetAlignment(s.wyrownanie);
    sekcja->SetSize(s.szerokosc);
    if (std::string(s.nazwa) == "LP") sekcja->SetMinSize(50);
  }
  GrPozycje = NowaSiatka<TMTextGrid>(this, PanPozycje, "GrPozycje", alClient);
  GrPozycje->SetTabStop(true);
  GrPozycje->SetStyle(mgsRowSelect);
  GrPozycje->SetThumbTracking(true);
  GrPozycje->SetHeader(HdPozycje);
  GrPozycje->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrPozycjeGetText(s, c, r, t); };
  GrPozycje->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrPozycjeGetEditStyle(s, c, r, es, a);
  };
  GrPozycje->OnGetCheckState = [this](TMCustomGrid* s, int c, int r, bool& ch, bool& en) {
    GrPozycjeGetCheckState(s, c, r, ch, en);
  };
  GrPozycje->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { GrPozycjeButtonClick(s, c, r, d); };
  GrPozycje->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrPozycjeKeyDown(s, k, sh); };
  GrPozycje->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                   bool& h) { GrPozycjeNavigation(s, n, c, r, l, t, e, h); };
  GrPozycje->OnGetImages = [this](TMCustomGrid* s, int r, int& sp, int& sm, int& p, int& m, bool hl) {
    GrPozycjeGetImages(s, r, sp, sm, p, m, hl);
  };
  GrPozycje->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool hl) {
    GrPozycjeGetColors(s, c, r, bg, fg, hl);
  };
  GrPozycje->OnSelectCell = [this](TObject*) { UstawStan(); };

  PanFiltry = panel("PanFiltry", this, 310, 78);
  auto pudelko = [this](const char* nazwa, const char* napis, int x, int y, int w) {
    auto* c = new TCheckBox(this);
    c->SetName(nazwa);
    c->SetParent(PanFiltry);
    c->SetCaption(napis);
    c->SetBounds(x, y, w, 19);
    c->SetTabStop(false);
    return c;
  };
  CbFiltrTowary = pudelko("CbFiltrTowary", "Sprzedaż", 8, 2, 150);
  // The grey state is needed for a group that is only partly chosen. A click may step the box
  // through its states, but PrzeliczFiltr then sets it again from the rows.
  CbFiltrTowary->SetAllowGrayed(true);
  LblFiltrTowary = NowaEtykieta(this, PanFiltry, "LblFiltrTowary", "F10", 160, 3, 30);
  LblLicznikTow = NowaEtykieta(this, PanFiltry, "LblLicznikTow", "0/0", 195, 3, 60);
  CbFiltrSpOpak = pudelko("CbFiltrSpOpak", "Wydanie opakowań", 8, 22, 150);
  CbFiltrSpOpak->SetAllowGrayed(true);
  LblFiltrSpOpak = NowaEtykieta(this, PanFiltry, "LblFiltrSpOpak", "F11", 160, 23, 30);
  LblLicznikSpOpak = NowaEtykieta(this, PanFiltry, "LblLicznikSpOpak", "0/0", 195, 23, 60);
  LblFiltrZwOpak = NowaEtykieta(this, PanFiltry, "LblFiltrZwOpak", "Zwroty opakowań", 26, 43, 130);
  LblLicznikZwOpak = NowaEtykieta(this, PanFiltry, "LblLicznikZwOpak", "0/0", 195, 43, 60);
  CbZbijac = pudelko("CbZbijac", "Zbijać pozycje z tym samym towarem", 270, 2, 270);
  LblZbijac = NowaEtykieta(this, PanFiltry, "LblZbijac", "Ctrl+Z", 545, 3, 50);
  LblRazem = NowaEtykieta(this, PanFiltry, "LblRazem", "Razem wartość paragonu:", 270, 27, 200);
  LblWybrane = NowaEtykieta(this, PanFiltry, "LblWybrane", "Wartość pozycji wybranych:", 270, 51, 200);
  auto kwota = [this](const char* nazwa, int y) {
    auto* e = new TMEditor(this);
    e->SetName(nazwa);
    e->SetParent(PanFiltry);
    e->SetBounds(476, y, 116, 21);
    e->SetAllowEdit(false);
    e->SetTabStop(false);
    return e;
  };
  MEdRazem = kwota("MEdRazem", 25);
  MEdWybrane = kwota("MEdWybrane", 49);
  // Setting a box's state from code can raise OnClick as well, which is why both handlers test
  // przeliczanie_ first.
  CbFiltrTowary->OnClick = [this](TObject* s) { CbFiltrTowaryClick(s); };
  CbFiltrSpOpak->OnClick = [this](TObject* s) { CbFiltrSpOpakClick(s); };

  // The height is the sum of what has been placed, so this has to follow the positioning of the
  // filter panel.
  SetClientHeight(PanFiltry->GetTop() + PanFiltry->GetHeight() + StatBar->GetHeight());

  DSPozycje = new TMDataSet(this);
  DSPozycje->SetName("DSPozycje");
  TMFields* f = DSPozycje->GetFields();
  // One row holds one receipt line. A negative Ilosc marks a return, and Wybrana is 1 for a chosen
  // row and 0 otherwise.
  f->Add("TowId", mftInteger);
  f->Add("TypTowaru", mftInteger);
  f->Add("Ilosc", mftExtended);
  f->Add("Stawka", mftInteger);
  f->Add("CenaNetto", mftExtended);
  f->Add("Netto", mftExtended);
  f->Add("Podatek", mftExtended);
  f->Add("Wybrana", mftInteger);
  DSPozycje->Open();
  // The field pointers are fetched once and used for the life of the window, also after
  // WyczyscZestaw closes and reopens the dataset, so the field list must not be rebuilt later.
  fTowId_ = DSPozycje->FieldByName("TowId");
  fTypTowaru_ = DSPozycje->FieldByName("TypTowaru");
  fIlosc_ = DSPozycje->FieldByName("Ilosc");
  fStawka_ = DSPozycje->FieldByName("Stawka");
  fCenaNetto_ = DSPozycje->FieldByName("CenaNetto");
  fNetto_ = DSPozycje->FieldByName("Netto");
  fPodatek_ = DSPozycje->FieldByName("Podatek");
  fWybrana_ = DSPozycje->FieldByName("Wybrana");
  SetActiveControl(GrPozycje);
}

// ---------------------------------------------------------------- the import set

void TFmTRVImportParagonu::WyczyscZestaw() {
  // Only the rows are dropped. The dates, receipt numbers, card data and highest discount gathered
  // in the window's members keep their values.
  DSPozycje->Close();
  DSPozycje->Open();
}

int TFmTRVImportParagonu::GetLiczbaWierszy() { return DSPozycje->GetCount(); }

// Makes row i current for the cached field pointers. An index out of range returns false and
// leaves the current row where it was, so the result has to be tested unless the index is known to
// be good.
bool TFmTRVImportParagonu::Wiersz(int i) {
  if (i < 0 || i >= DSPozycje->GetCount()) return false;
  DSPozycje->SetPosition(i);
  return true;
}

// The getters move the shared current row as a side effect. Out of range, this one gives -1, which
// callers treat as "no goods", while the others give 0.
int TFmTRVImportParagonu::GetTowId(int i) { return Wiersz(i) ? fTowId_->GetAsInteger() : -1; }
int TFmTRVImportParagonu::GetTypTowaru(int i) { return Wiersz(i) ? fTypTowaru_->GetAsInteger() : 0; }
Extended TFmTRVImportParagonu::GetIlosc(int i) { return Wiersz(i) ? fIlosc_->GetAsExtended() : 0; }
StawkaVat TFmTRVImportParagonu::GetStawka(int i) {
  return Wiersz(i) ? static_cast<StawkaVat>(fStawka_->GetAsInteger()) : 0;
}
Extended TFmTRVImportParagonu::GetCenaNetto(int i) { return Wiersz(i) ? fCenaNetto_->GetAsExtended() : 0; }
Extended TFmTRVImportParagonu::GetNetto(int i) { return Wiersz(i) ? fNetto_->GetAsExtended() : 0; }
Extended TFmTRVImportParagonu::GetPodatek(int i) { return Wiersz(i) ? fPodatek_->GetAsExtended() : 0; }

// The quantity is tested along with the flag, so a return does not count as chosen even if its
// flag were 1.
bool TFmTRVImportParagonu::CzyWybrana(int i) {
  return Wiersz(i) && fIlosc_->GetAsExtended() >= 0 && fWybrana_->GetAsInteger() == 1;
}

// A request to choose a row with a negative quantity stores 0, which keeps returns out of the
// choice whichever caller asks.
void TFmTRVImportParagonu::UstawWybrana(int i, bool wybrana) {
  if (!Wiersz(i)) return;
  fWybrana_->SetAsInteger(wybrana && fIlosc_->GetAsExtended() >= 0 ? 1 : 0);
}

// The new row stays current after Append, so the cached fields write straight into it. It starts
// unchosen; UstawWyborPoczatkowy decides once all rows are loaded.
void TFmTRVImportParagonu::DodajWiersz(int towId, int typTowaru, Extended ilosc, StawkaVat stawka,
                                       Extended cenaNetto, Extended netto, Extended podatek) {
  DSPozycje->Append();
  fTowId_->SetAsInteger(towId);
  fTypTowaru_->SetAsInteger(typTowaru);
  fIlosc_->SetAsExtended(ilosc);
  fStawka_->SetAsInteger(stawka);
  fCenaNetto_->SetAsExtended(cenaNetto);
  fNetto_->SetAsExtended(netto);
  fPodatek_->SetAsExtended(podatek);
  fWybrana_->SetAsInteger(0);
}

// Adds one receipt stored as a document to the set. False means it was refused or the user
// declined; both exits come before the first row is added, so the set and the gathered header data
// are then unchanged.
bool TFmTRVImportParagonu::DodajParagonZDrukarki(int dokId, bool zbijac) {
  TDmTRVWDWykazy* wykazy = Dokument->Wykazy;
  auto paragon = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  paragon->Wczytaj(dokId);
  if (OdmowJuzWciagniety(Dokument, paragon->GetNrDok())) return false;

  const int typCelu = Dokument->GetTypDok();
  // For these two document types the receipt itself may name the document that already took it:
  // text 22 for an invoice, text 23 for a return. If that text does not parse into id, date and
  // number, no question is asked.
  if (typCelu == kTypFakturaDoParagonu || typCelu == kTypZwrot) {
    const bool faktura = typCelu == kTypFakturaDoParagonu;
    int id = -1;
    TDateTime data = 0;
    AnsiString numer;
    if (ParsujOpisTrzyPola(paragon->GetTekst(faktura ? 22 : 23), id, data, numer)) {
      const AnsiString tekst =
          "Paragon " + paragon->GetNrDok() +
          (faktura ? " został już wciągnięty na fakturę" : " został już wciągnięty na dokument zwrotu") + "\r\nnr '" +
          numer + "' z dnia " + AnsiString(DateToStr(data)) + ".\r\n" +
          (faktura ? "Czy na pewno wciągnąć ten paragon na fakturę ?"
                   : "Czy na pewno wciągnąć ten paragon na dokument zwrotu do paragonu ?");
      const AnsiString tytul = faktura ? "Już była faktura do paragonu" : "Już był zwrot do paragonu";
      // The second button is the default, so a hasty Enter answers No and leaves the receipt out.
      if (Application->MessageBox(tekst, tytul, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) return false;
    }
  }

  TDmTRVPozycjeDok* linie = paragon->GetPozycje();
  for (int n = 0; n < linie->GetLiczbaPozycji(); ++n) {
    linie->UstawPozycje(n);
    // Plus and minus quantities are netted: 5 and 2 give 3, while 0 and 1 give -1, a return. Lines
    // that cancel out to 0 are skipped.
    const Extended ilosc = linie->GetIloscPlus() - linie->GetIloscMinus();
    if (ilosc == 0) continue;
    const int towId = linie->GetTowId();
    const int typTowaru = linie->GetTypTowaru();
    const StawkaVat stawka = linie->GetStawka();
    const Extended cena = linie->GetCenaPoRab();
    Extended netto = 0, podatek = 0;
    linie->PrzeliczPozycje(netto, podatek, 0);
    bool dodano = false;
    // Rows merge only if goods, type, VAT rate, unit price and sign all agree. Two lines of 2 and
    // 3 pieces at the same price become one of 5, but a line of -1 stays a row of its own, since
    // netting it would hide the return and lower the quantity on offer.
    if (zbijac) {
      for (int i = 0; i < DSPozycje->GetCount() && !dodano; ++i) {
        // Makes row i current; the comparisons and the three updates below all act on it.
        Wiersz(i);
        if (fTowId_->GetAsInteger() != towId || fTypTowaru_->GetAsInteger() != typTowaru ||
            fStawka_->GetAsInteger() != stawka || PorownajKwoty(fCenaNetto_->GetAsExtended(), cena) != 0 ||
            (fIlosc_->GetAsExtended() >= 0) != (ilosc >= 0))
          continue;
        fIlosc_->SetAsExtended(R(fIlosc_->GetAsExtended() + ilosc, 3));
        fNetto_->SetAsExtended(R(fNetto_->GetAsExtended() + netto, 2));
        fPodatek_->SetAsExtended(R(fPodatek_->GetAsExtended() + podatek, 2));
        dodano = true;
      }
    }
    if (!dodano) DodajWiersz(towId, typTowaru, ilosc, stawka, cena, netto, podatek);
  }

  // The cast through int cuts off the time of day, 45000.75 becoming 45000, so receipts from one
  // day compare as equal and do not show up as a date range.
  const TDateTime d = static_cast<double>(static_cast<int>(static_cast<double>(paragon->GetData())));
  // A value below 0.1 stands for a date not yet set. The first receipt sets both ends of the range
  // and later ones can only widen it.
  if (DataOd < 0.1 || DataDo < 0.1) {
    DataOd = d;
    DataDo = d;
  } else {
    if (d < DataOd) DataOd = d;
    if (d > DataDo) DataDo = d;
  }
  if (!Trim(Numery).empty()) Numery += ", ";
  Numery += Trim(paragon->GetNrDok());
  // With several receipts the highest discount is kept; WciagnijPozycje may write it to the
  // document as its discount.
  if (paragon->GetRabatProc() > MaxRabat) MaxRabat = paragon->GetRabatProc();
  AnsiString kod, kod2;
  int rodzaj = 0;
  TDateTime znacznik = 0;
  // The last receipt with readable card data wins. One without it leaves the data taken from an
  // earlier receipt in place.
  if (RozbierzDaneKartyDokumentu(kod, kod2, rodzaj, znacznik, paragon->GetTekst(33))) {
    KartaKod = kod;
    KartaKod2 = kod2;
    KartaRodzaj = rodzaj;
    KartaData = znacznik;
  }
  return true;
}

void TFmTRVImportParagonu::WczytajParagonZKasy(int parId) {
  // A cash register receipt replaces the set instead of adding to it, which is why the header data
  // at the end is assigned and not accumulated.
  WyczyscZestaw();
  auto paragon = MakeDataModule<TDmTRVParagon>(nullptr, Dokument->Wykazy);
  paragon->Wczytaj(parId);
  if (TDmTRVPozycjePar* linie = paragon->GetPozycje()) {
    for (int n = 0; n < linie->GetLiczbaPozycji(); ++n) {
      linie->UstawPozycje(n);
      const int towId = linie->GetTowId();
      const Extended ilosc = linie->GetIlosc();
      const StawkaVat stawka = static_cast<StawkaVat>(linie->GetStawka());
      // A negative line cancels an earlier line with the same goods, VAT rate and opposite
      // quantity, and neither reaches the user: +2 followed by -2 leaves nothing. The search runs
      // backwards, so the nearest earlier match goes. Without an exact match, as with +2 and -1,
      // the negative line is added as a return.
      if (ilosc < 0) {
        bool skreslona = false;
        for (int i = DSPozycje->GetCount() - 1; i >= 0 && !skreslona; --i) {
          Wiersz(i);
          if (fTowId_->GetAsInteger() == towId && PorownajIlosci(3, fIlosc_->GetAsExtended(), -ilosc) == 0 &&
              fStawka_->GetAsInteger() == stawka) {
            // Removes the row that Wiersz(i) made current. The loop stops right after, so the
            // shift of the later rows does not matter.
            DSPozycje->Delete();
            skreslona = true;
          }
        }
        if (skreslona) continue;
      }
      const int typPoz = linie->GetTypPozPar();
      // Maps the receipt's line types to the goods types used in this window: 1 and 2 become 1,
      // which Grupa counts as packaging, 3 becomes 2, and the rest become 0.
      const int typTowaru = typPoz == 1 || typPoz == 2 ? 1 : typPoz == 3 ? 2 : 0;
      const Extended brutto = R(linie->GetWartoscBrutto(), 2);
      const Extended rabat = R(linie->GetRabatKwot(), 2);
      const Extended podatek = R(VatZBrutto(stawka, brutto), 2);
      // The discount is added back, so this is the unit price before it: a gross value of 18.00
      // with a discount of 2.00 on 2 pieces gives 10.00 gross, which is then turned into net. The
      // net and tax amounts stored in the row remain those after the discount.
      const Extended cena = NettoZBrutto(stawka, R(Iloraz(brutto + rabat, ilosc), 2));
      DodajWiersz(towId, typTowaru, ilosc, stawka, cena, brutto - podatek, podatek);
    }
  }
  DataOd = paragon->GetDataCzas();
  // Both ends get the same value, time included, so Przygotuj shows a single date.
  DataDo = DataOd;
  Numery = Trim(paragon->GetCechyPar());
  KartaKod = paragon->GetKodKarty();
  // This source gives one card code, which serves as both codes; kind and time stamp are set to 0.
  KartaKod2 = KartaKod;
  KartaRodzaj = 0;
  KartaData = 0;
}

void TFmTRVImportParagonu::UstawWyborPoczatkowy() {
  TDmTRVWDWykazy* wykazy = Dokument->Wykazy;
  // Setting 140 applies to returns and 139 to the other document types; it decides whether
  // packaging rows start out chosen.
  const bool opak = Ustawienie(wykazy, Dokument->GetTypDok() == kTypZwrot ? 140 : 139) != 0;
  CbZbijac->SetChecked(Ustawienie(wykazy, 126) != 0);
  for (int i = 0; i < DSPozycje->GetCount(); ++i) {
    Wiersz(i);
    // With the setting at 0, a packaging row of 3 pieces starts unchosen and a goods row of 3
    // pieces starts chosen. A row of -1 stays unchosen under either setting.
    fWybrana_->SetAsInteger(fIlosc_->GetAsExtended() >= 0 && (fTypTowaru_->GetAsInteger() != 1 || opak) ? 1 : 0);
  }
}

bool TFmTRVImportParagonu::WciagnijPozycje() {
  TDmTRVWDWykazy* wykazy = Dokument->Wykazy;
  // The box is read at the moment of writing, so it also governs a write made without showing the
  // window, where its value comes from setting 126.
  const bool zbijac = CbZbijac->GetChecked();
  const int typ = Dokument->GetTypDok();
  const bool reklamacja = typ == kTypReklamacja;
  TDmTRVPozycjeDok* linie = Dokument->GetPozycje();
  auto towar = MakeDataModule<TDmTRVTowar>(nullptr, wykazy);

  // The row numbers stay valid through both passes because nothing below adds or removes rows in
  // the receipt set.
  std::vector<int> wiersze;
  for (int i = 0; i < DSPozycje->GetCount(); ++i)
    if (CzyWybrana(i)) wiersze.push_back(i);
  if (wiersze.empty()) {
    Application->MessageBox("Nie ma ani jednej pozycji paragonu, którą możnaby wciągnąć na dokument !",
                            kTytulWciagania, MB_OK | MB_ICONWARNING);
    return false;
  }

  // Every row is checked before any is written: one that cannot be pulled
  // leaves the document as it was.
  for (int i : wiersze) {
    const int towId = GetTowId(i);
    AnsiString przyczyna;
    if (towId < 0) {
      przyczyna = "pozycja paragonu nie wskazuje towaru.";
    } else {
      try {
        // Loading the goods is the check itself: if it throws, the text of the exception becomes
        // the reason shown to the user.
        towar->Wczytaj(towId);
      } catch (const EAbort&) {
        // A silent abort has to pass through; the handler below would turn it into a message about
        // the row.
        throw;
      } catch (const std::exception& e) {
        przyczyna = TekstBledu(&e);
      }
    }
    if (przyczyna.empty()) continue;
    // i + 1 matches the LP column of the grid, so the user can find the row.
    Application->MessageBox("Pozycji LP " + IntToStr(i + 1) + " nie można wciągnąć na dokument.\r\n" +
                                "Numer paragonu: " + Trim(Numery) + "\r\nPrzyczyna: " + przyczyna +
                                "\r\nNa dokument nie wciągnięto żadnej pozycji.",
                            kTytulWciagania, MB_OK | MB_ICONWARNING);
    return false;
  }

  // What the write changes, so that a failure on the way puts it back.
  const int liczbaPrzed = linie->GetLiczbaPozycji();
  std::vector<std::pair<int, std::vector<TMValue>>> zmienione;
  TKMQuery* q = linie->QLinie;
  // Copies all fields of the current line of the query, so the caller must have moved to line k
  // and not yet changed it. Only the first copy of a line is kept: when two receipt rows merge
  // into one line, the second call would otherwise record an already changed state.
  auto zapamietaj = [&](int k) {
    if (k >= liczbaPrzed) return;
    for (const auto& z : zmienione)
      if (z.first == k) return;
    std::vector<TMValue> wartosci;
    for (int f = 0; f < q->GetFieldCount(); ++f) wartosci.push_back(q->GetField(f)->GetValue());
    zmienione.emplace_back(k, std::move(wartosci));
  };
  const AnsiString tekst29 = Dokument->GetTekst(29);
  const AnsiString tekst33 = Dokument->GetTekst(33);
  const Extended rabatProc = Dokument->GetRabatProc();
  try {
    for (int i : wiersze) {
      Wiersz(i);
      Extended q0 = fIlosc_->GetAsExtended();
      Extended n = fNetto_->GetAsExtended();
      Extended v = fPodatek_->GetAsExtended();
      const StawkaVat stawka = static_cast<StawkaVat>(fStawka_->GetAsInteger());
      const int towId = fTowId_->GetAsInteger();
      bool znaleziona = false;
      // Unlike the merge while loading, this one ignores the price and compares only goods and VAT
      // rate. Lines added earlier in this loop take part too, so two chosen rows of the same goods
      // can end up in one line.
      if (zbijac) {
        for (int k = 0; k < linie->GetLiczbaPozycji() && !znaleziona; ++k) {
          linie->UstawPozycje(k);
          if (linie->GetTowId() != towId || linie->GetStawka() != stawka) continue;
          zapamietaj(k);
          Extended netto = 0, podatek = 0;
          linie->PrzeliczPozycje(netto, podatek, 0);
          // The receipt's quantity and amounts are added to what the line already holds, and the
          // unit price is worked out afresh below. A line of 2 for 20.00 net joined by 3 for 27.00
          // net becomes 5 for 47.00, or 9.40 each.
          q0 = R(linie->GetIloscPlus() - linie->GetIloscMinus() + q0, 3);
          n = R(netto + n, 5);
          v = R(podatek + v, 5);
          znaleziona = true;
        }
      }
      if (!znaleziona) {
        // The shared goods object still holds whatever was loaded last, so it has to be loaded
        // again for this row.
        towar->Wczytaj(towId);
        linie->DodajPozycje(towId);
        linie->SetTypPoz(typ == kTypZwrot ? 1 : 0);
        linie->UstawZTowaru(towar.get(), Dokument->GetMagId(), false);
        // Set after the data from the goods, so that the rate from the receipt stands even if the
        // goods carry another one now.
        linie->SetStawka(stawka);
        linie->SetPoziomCen(1, towar->GetCenaDet());
      }
      // The net value is derived from the gross sum and not taken from n, so the line follows the
      // gross value the customer paid.
      const Extended w = NettoZBrutto(stawka, n + v);
      const Extended c = Iloraz(w, q0);
      linie->UstawIloscIWartosc(c, w, q0, 0, 0);
    }
    // A complaint made from a printer receipt does not get the number in text 29; the other
    // combinations do.
    if (!Trim(Numery).empty() && !(reklamacja && ZDrukarki)) {
      AnsiString t = Trim(tekst29);
      if (!t.empty()) t += ", ";
      t += Trim(Numery);
      // Text over the limit is cut to 252 and closed with three dots, which makes 255 again.
      if (ObetnijTekst(t, 255) != t) t = ObetnijTekst(t, 252) + "...";
      Dokument->SetTekst(29, t);
    }
    if (!reklamacja) Dokument->SetTekst(33, ZlozDaneKartyDokumentu(KartaKod, KartaKod2, KartaRodzaj, KartaData));
    // The discount is taken only from printer receipts, since the cash register path gathers none,
    // and it is not set on a return document.
    if (ZDrukarki && typ != kTypZwrot) Dokument->SetRabatProc(MaxRabat);
  } catch (...) {
    CleanUpAndRethrow([&] {
      // Added lines go first, from the end backwards, so the numbers kept in zmienione still point
      // at the same old lines when their fields are put back.
      while (linie->GetLiczbaPozycji() > liczbaPrzed) {
        linie->UstawPozycje(linie->GetLiczbaPozycji() - 1);
        linie->UsunPozycje();
      }
      for (const auto& [k, wartosci] : zmienione) {
        linie->UstawPozycje(k);
        for (int f = 0; f < q->GetFieldCount() && f < static_cast<int>(wartosci.size()); ++f)
          q->GetField(f)->SetValue(wartosci[f]);
      }
      Dokument->SetTekst(29, tekst29);
      Dokument->SetTekst(33, tekst33);
      Dokument->SetRabatProc(rabatProc);
    });
  }
  return true;
}

// ---------------------------------------------------------------- showing

void TFmTRVImportParagonu::Przygotuj(bool wyborDozwolony, bool kasa, int kasaId) {
  TDmTRVWDWykazy* wykazy = Dokument->Wykazy;
  GrPozycje->SetImages(wykazy->ImLWykazy);
  // False still shows the window and allows OK, but the initial choice can then no longer be
  // changed.
  WyborDozwolony = wyborDozwolony;
  LblUrzadzenie->SetCaption(kasa ? "Kasa:" : "Drukarka:");
  switch (Dokument->GetTypDok()) {
    case kTypZwrot: SetCaption("Import paragonu fiskalnego na dokument zwrotu"); break;
    case kTypReklamacja: SetCaption("Import paragonu fiskalnego na dokument reklamacji"); break;
    default: SetCaption("Import paragonu fiskalnego na fakturę"); break;
  }
  AnsiString urzadzenie;
  // A negative id means no device is known, and the label stays empty.
  if (kasaId >= 0) {
    auto k = MakeDataModule<TDmTRVKasa>(nullptr, wykazy);
    k->Wczytaj(kasaId);
    urzadzenie = "[" + IntToStr(k->GetNumer()) + "] " + k->GetNazwa();
  }
  StUrzadzenie->SetCaption(urzadzenie);
  // The dates and numbers come from the loaded receipts, so this must run after loading.
  AnsiString data = DateToStr(DataOd);
  if (DataOd < DataDo) data += " - " + AnsiString(DateToStr(DataDo));
  StData->SetCaption(data);
  StCechy->SetCaption(Numery);
}

bool TFmTRVImportParagonu::Pokaz() {
  const AnsiString klucz = "Okna\\LinieParagonu";
  // The grid names the goods from the buffer only: the items it lacks are read now.
  if (TTRVBuforTowarow* bufor = Dokument->Wykazy->BuforTowarow) {
    // Goods that appear in several rows are looked up once, and rows without goods are skipped.
    TVelSetOfIntegers sprawdzone;
    for (int i = 0; i < DSPozycje->GetCount(); ++i) {
      const int towId = GetTowId(i);
      if (towId < 0 || sprawdzone.Contains(towId)) continue;
      sprawdzone.Add(towId);
      // The object lives for one pass of the loop; only its effect of bringing the item into the
      // buffer is wanted here.
      TTRVBlokadaTowaru blokada(bufor, towId, true);
    }
  }
  WczytajUstawieniaOkna(klucz, nullptr);
  OdswiezKontrolki();
  const bool ok = ShowModal() == mrOk;
  // Window settings are saved on Cancel as well as on OK.
  ZapiszUstawieniaOkna(klucz, nullptr);
  return ok;
}

// ---------------------------------------------------------------- window operations

Extended TFmTRVImportParagonu::Suma(bool tylkoWybrane) {
  // The full sum covers every row, returns included, while the chosen sum leaves returns out
  // through CzyWybrana. Rounding at each step keeps the running total at two places.
  Extended s = 0;
  for (int i = 0; i < DSPozycje->GetCount(); ++i) {
    if (tylkoWybrane && !CzyWybrana(i)) continue;
    s = R(s + GetNetto(i) + GetPodatek(i), 2);
  }
  return s;
}

void TFmTRVImportParagonu::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  // The two amount boxes hold no data of their own; their text is computed from the rows on each
  // request.
  if (kontrolka == MEdRazem || kontrolka == MEdWybrane) {
    tekst = KwotaNaTekst(doWyswietlenia, Suma(kontrolka == MEdWybrane));
    return;
  }
  TFmTRVWDDlgBase::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVImportParagonu::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  // Clearing the flag replaces the usual move to the next control: Enter accepts in the grid, and
  // from any other control it leads back to the grid.
  przejdzDalej = false;
  if (kontrolka == GrPozycje) {
    if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
  } else {
    GrPozycje->SetFocus();
  }
  (void)ctrlEnter;
}

void TFmTRVImportParagonu::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GrPozycje) {
    GrPozycje->SetRows(DSPozycje->GetCount());
    GrPozycje->Invalidate();
  } else if (kontrolka == CbFiltrTowary || kontrolka == CbFiltrSpOpak) {
    // The flag stops a refresh from starting a second recount while PrzeliczFiltr is setting the
    // state of the box.
    if (!przeliczanie_) PrzeliczFiltr(static_cast<TCheckBox*>(kontrolka));
  } else if (kontrolka == MEdRazem || kontrolka == MEdWybrane) {
    AnsiString t;
    GetTekstKontrolki(t, static_cast<TWinControl*>(kontrolka), true);
    static_cast<TMEditor*>(kontrolka)->SetText(t);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVImportParagonu::UstawPrzyciski(TMStatusButtonBar* pasek) {
  // Choosing or clearing all rows from the bar needs both permission and the focus in the grid.
  const bool wolno = WyborDozwolony && GetAktywnaKontrolka() == GrPozycje;
  for (const char* nazwa : {"Wszystkie", "Zadne"})
    if (TMStatusButton* b = pasek->FindButton(nazwa)) b->SetEnabled(wolno);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVImportParagonu::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  // Every button known here returns true even when it is not allowed, so the base class does not
  // act on it; unknown buttons go to the base.
  if (przycisk->HasName("OK")) {
    // The window closes only if the write succeeded. After a refusal it stays open and the choice
    // can be corrected.
    if (dozwolony && WciagnijPozycje()) SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (dozwolony) SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("FiltrTowary") || przycisk->HasName("FiltrSpOpak")) {
    if (dozwolony && WyborDozwolony) KliknietyFiltr(przycisk->HasName("FiltrTowary") ? CbFiltrTowary : CbFiltrSpOpak);
    return true;
  }
  if (przycisk->HasName("Wszystkie") || przycisk->HasName("Zadne")) {
    if (dozwolony && WyborDozwolony) ZaznaczWszystkie(przycisk->HasName("Wszystkie"));
    return true;
  }
  if (przycisk->HasName("Zbijac")) {
    if (dozwolony) CbZbijac->SetChecked(!CbZbijac->GetChecked());
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- the choice

int TFmTRVImportParagonu::Grupa(int i) {
  // Sign comes before type, so returned packaging lands in group -1 and is not counted with the
  // packaging handed out, group 1. Everything else is group 0.
  if (GetIlosc(i) < 0) return -1;
  return GetTypTowaru(i) == 1 ? 1 : 0;
}

void TFmTRVImportParagonu::PrzeliczFiltr(TCheckBox* filtr) {
  const int grupa = filtr == CbFiltrSpOpak ? 1 : 0;
  // n counts the chosen rows of the group, m all its rows, and zwroty the returns of either type.
  int n = 0, m = 0, zwroty = 0;
  for (int i = 0; i < DSPozycje->GetCount(); ++i) {
    const int g = Grupa(i);
    if (g < 0) ++zwroty;
    if (g != grupa) continue;
    ++m;
    if (CzyWybrana(i)) ++n;
  }
  // Setting the state can raise the box's OnClick, which would toggle the whole group; the flag
  // makes that handler do nothing.
  przeliczanie_ = true;
  try {
    // Two of three chosen gives a grey box and "2/3". An empty group falls into the first case and
    // shows an unchecked "0/0".
    filtr->SetState(n == 0 ? cbUnchecked : n < m ? cbGrayed : cbChecked);
  } catch (...) {
    // If the flag stayed set after an exception, both boxes would ignore clicks from then on.
    przeliczanie_ = false;
    throw;
  }
  przeliczanie_ = false;
  const AnsiString licznik = IntToStr(n) + "/" + IntToStr(m);
  if (grupa == 1) {
    LblLicznikSpOpak->SetCaption(licznik);
    LblFiltrSpOpak->SetEnabled(WyborDozwolony);
    // Returns cannot be chosen, so the first number is fixed at 0.
    LblLicznikZwOpak->SetCaption("0/" + IntToStr(zwroty));
  } else {
    LblLicznikTow->SetCaption(licznik);
    LblFiltrTowary->SetEnabled(WyborDozwolony);
  }
  filtr->SetTabStop(false);
  // The boxes are kept out of the focus, which goes back to the grid, where the choice keys and
  // Enter work.
  if (GetActiveControl() == filtr) SetActiveControl(GrPozycje);
}

void TFmTRVImportParagonu::OdswiezWybor() {
  DaneDoKontrolki(GrPozycje);
  DaneDoKontrolki(MEdWybrane);
}

void TFmTRVImportParagonu::KliknietyFiltr(TCheckBox* filtr) {
  const int grupa = filtr == CbFiltrSpOpak ? 1 : 0;
  if (WyborDozwolony) {
    // The new state follows from the rows, not from the box: anything short of full becomes full,
    // and full becomes empty, so 1/3 goes to 3/3 and then to 0/3.
    int n = 0, m = 0;
    for (int i = 0; i < DSPozycje->GetCount(); ++i)
      if (Grupa(i) == grupa) {
        ++m;
        if (CzyWybrana(i)) ++n;
      }
    if (m > 0) {
      for (int i = 0; i < DSPozycje->GetCount(); ++i)
        if (Grupa(i) == grupa) UstawWybrana(i, n < m);
      OdswiezWybor();
    }
  }
  // Runs even when choosing is not allowed or the group is empty, because the click may already
  // have changed the box and this sets it back to match the rows.
  DaneDoKontrolki(filtr);
}

void TFmTRVImportParagonu::CbFiltrTowaryClick(TObject*) {
  if (!przeliczanie_) KliknietyFiltr(CbFiltrTowary);
}

void TFmTRVImportParagonu::CbFiltrSpOpakClick(TObject*) {
  if (!przeliczanie_) KliknietyFiltr(CbFiltrSpOpak);
}

void TFmTRVImportParagonu::ZaznaczWszystkie(bool zaznacz) {
  for (int i = 0; i < DSPozycje->GetCount(); ++i)
    if (GetIlosc(i) >= 0) UstawWybrana(i, zaznacz);
  // Both counters are recomputed because the change can touch both groups; the grid and the chosen
  // sum follow.
  DaneDoKontrolki(CbFiltrTowary);
  DaneDoKontrolki(CbFiltrSpOpak);
  OdswiezWybor();
}

// ---------------------------------------------------------------- the grid

void TFmTRVImportParagonu::GrPozycjeGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt = "";
  if (ARow < 0 || ARow >= DSPozycje->GetCount()) return;
  switch (ACol) {
    case 0: Txt = IntToStr(ARow + 1); break;
    case 1: {
      TTRVBuforTowarow* bufor = Dokument->Wykazy->BuforTowarow;
      if (!bufor) break;
      const int towId = GetTowId(ARow);
      try {
        bufor->ZablokujNaTowarze(towId);
        // The inner handler ensures that the buffer is unlocked even if reading the name fails.
        // The outer one covers a failure of the locking itself, where there is nothing to unlock.
        try {
          Txt = Trim(bufor->FieldByName(ZDrukarki ? "Nazwa" : "Skrot")->GetAsString());
        } catch (...) {
          Txt = "";
        }
        bufor->Odblokuj();
      } catch (...) {
        Txt = "";
      }
      break;
    }
    // The row stores a net price; it is shown as gross at the row's VAT rate.
    case 2: Txt = CenaBruttoNaTekst(GetStawka(ARow), true, GetCenaNetto(ARow)); break;
    case 3: Txt = LiczbaDlaUzytkownika(IloscNaTekst(3, true, GetIlosc(ARow))); break;
    case 4: Txt = KwotaNaTekst(true, GetNetto(ARow) + GetPodatek(ARow)); break;
    default: break;
  }
}

void TFmTRVImportParagonu::GrPozycjeGetEditStyle(TMCustomGrid*, int ACol, int, TMEditStyle& EditStyle,
                                                 bool& AllowEdit) {
  // Only column 0 shows a check box. Cells are not editable, so the choice changes through clicks
  // and keys alone.
  EditStyle = ACol == 0 ? mesLeftCheck : mesStatic;
  AllowEdit = false;
}

void TFmTRVImportParagonu::GrPozycjeGetCheckState(TMCustomGrid*, int, int ARow, bool& Checked, bool& Enabled) {
  Checked = CzyWybrana(ARow);
  Enabled = WyborDozwolony && ARow >= 0 && ARow < DSPozycje->GetCount() && GetIlosc(ARow) >= 0;
}

void TFmTRVImportParagonu::GrPozycjeButtonClick(TMCustomGrid*, int, int ARow, bool& Down) {
  if (!WyborDozwolony || ARow < 0 || ARow >= DSPozycje->GetCount() || GetIlosc(ARow) < 0) return;
  UstawWybrana(ARow, Down);
  // A single row affects only its own group, so one filter box is enough to recount.
  DaneDoKontrolki(GetTypTowaru(ARow) == 1 ? CbFiltrSpOpak : CbFiltrTowary);
  OdswiezWybor();
}

void TFmTRVImportParagonu::GrPozycjeNavigation(TMCustomGrid*, TMGridNavigation Nav, int&, int&, int&, int&, bool&,
                                               bool& Handled) {
  // Marking Enter as handled keeps the grid from using it to move the selection.
  if (Nav == mgnReturn) Handled = true;
}

void TFmTRVImportParagonu::GrPozycjeKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt) || !WyborDozwolony) return;
  const bool shift = Shift.Contains(ssShift);
  if ((Key == VK_ADD || Key == VK_SUBTRACT) && !shift) {
    const int wiersz = GrPozycje->GetSelRow();
    if (wiersz >= 0 && wiersz < DSPozycje->GetCount() && GetIlosc(wiersz) >= 0) {
      bool down = Key == VK_ADD;
      GrPozycjeButtonClick(GrPozycje, 0, wiersz, down);
      GrPozycje->InvalidateRowEx(wiersz);
    }
    // The selection moves down even past a row that cannot be chosen, so repeated plus or minus
    // walks through the whole list and stops at the last row.
    if (wiersz + 1 < GrPozycje->GetRows()) GrPozycje->SetSelRow(wiersz + 1);
    // Zeroing the key marks it as used, so it gets no further processing.
    Key = 0;
  } else if ((Key == VK_ADD || Key == VK_SUBTRACT) && shift) {
    // Goes through the status bar buttons, so their enabled state and the checks in
    // PrzyciskStatusu apply here too.
    if (TMStatusButton* b = StatBar->FindButton(Key == VK_ADD ? "Wszystkie" : "Zadne")) b->DoClick();
    Key = 0;
  } else if (Key == VK_MULTIPLY && !shift) {
    // The asterisk inverts the choice of each row except returns; with rows 1 and 3 of 3 chosen,
    // only row 2 is chosen afterwards.
    for (int i = 0; i < DSPozycje->GetCount(); ++i)
      if (GetIlosc(i) >= 0) UstawWybrana(i, !CzyWybrana(i));
    DaneDoKontrolki(CbFiltrTowary);
    DaneDoKontrolki(CbFiltrSpOpak);
    OdswiezWybor();
    Key = 0;
  }
}

void TFmTRVImportParagonu::GrPozycjeGetImages(TMCustomGrid*, int ARow, int&, int&, int& Pic, int&, bool) {
  const int typ = GetTypTowaru(ARow);
  Pic = typ == 1 ? 6 : typ == 2 || typ == 3 ? 7 : 5;
}

void TFmTRVImportParagonu::GrPozycjeGetColors(TMCustomGrid*, int, int ARow, TColor&, TColor& FGColor,
                                              bool Highlighted) {
  // Chosen rows keep the default colours; unchosen ones, returns among them, are greyed, with a
  // lighter grey on the highlighted row.
  if (ARow < 0 || ARow >= DSPozycje->GetCount() || CzyWybrana(ARow)) return;
  FGColor = Highlighted ? RGB(192, 192, 192) : clGrayText;
}

// ---------------------------------------------------------------- entry points

int TrybImportuParagonu(TDmTRVDokument* dokument) {
  // The result steers both entry points: 0 writes without a window, 2 shows the window with a free
  // choice, and other values show it with the choice locked. A complaint gets 2 whatever setting
  // 141 says.
  if (dokument->GetTypDok() == kTypReklamacja) return 2;
  return Ustawienie(dokument->Wykazy, 141);
}

bool ImportujParagonNaDokument(TDmTRVDokument* dokument, TVelSetOfIntegers* paragony, int kasaId) {
  auto okno = std::make_unique<TFmTRVImportParagonu>(nullptr, dokument);
  const int tryb = TrybImportuParagonu(dokument);
  okno->ZDrukarki = true;
  okno->WyczyscZestaw();
  // The index advances only after an accepted receipt, because removing a refused id moves the
  // next one into its place. The caller's set is changed here and ends up holding just the
  // accepted receipts.
  for (int i = 0; i < paragony->GetCount();) {
    const int id = paragony->GetValues(i);
    if (okno->DodajParagonZDrukarki(id, true))
      ++i;
    else
      paragony->Remove(id);
  }
  okno->UstawWyborPoczatkowy();
  // With every receipt refused there is nothing to write, and the user has already seen a message
  // for each.
  if (paragony->GetCount() == 0) return false;
  if (tryb == 0) return okno->WciagnijPozycje();
  okno->Przygotuj(tryb == 2, false, kasaId);
  return okno->Pokaz();
}

bool ImportujParagonNaDokumentZKasy(TDmTRVDokument* dokument, int id, bool zDrukarki, int kasaId) {
  auto okno = std::make_unique<TFmTRVImportParagonu>(nullptr, dokument);
  const int tryb = TrybImportuParagonu(dokument);
  okno->ZDrukarki = zDrukarki;
  okno->WyczyscZestaw();
  if (zDrukarki) {
    // A refusal here ends the operation with the silent abort exception, while the branch below
    // returns false, so a caller has to be ready for both.
    if (!okno->DodajParagonZDrukarki(id, false)) Abort();
  } else {
    okno->WczytajParagonZKasy(id);
    // The receipt's number is known only after loading, so the duplicate check comes second here;
    // the filled set is dropped along with the window.
    if (OdmowJuzWciagniety(dokument, okno->Numery)) return false;
  }
  okno->UstawWyborPoczatkowy();
  if (tryb == 0) return okno->WciagnijPozycje();
  okno->Przygotuj(tryb == 2, !zDrukarki, kasaId);
  return okno->Pokaz();
}

// Registers the two functions as a pair, so this has to run before an import is started through
// that registration.
void ZainstalujImportParagonow() { UstawImportParagonow({ImportujParagonNaDokument, ImportujParagonNaDokumentZKasy}); }
