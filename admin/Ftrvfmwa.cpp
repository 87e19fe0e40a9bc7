/*
 * Builds and runs the edit form of one currency, moving values between its editors and the
 * TDmTRVWaluta that the base form holds as Element. DaneDoKontrolki writes the model into a
 * control and KontrolkaDoDanych takes a control back; both use TekstKursu for rates and spreads,
 * so that untouched text can be recognised. The history in the lower half is the currency's own
 * QKursy query, shared with the rate dialog, which starts from the row under its cursor and
 * changes its rows in place. Flags, name, code and spreads fall under one right, the rates under
 * another.
 */
#include "admin/Ftrvfmwa.h"

#include "admin/Dtrvwal.h"
#include "admin/Ftrvkurs.h"
#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvstpr.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txftools.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

constexpr int kIkonaWaluty = 22;
const char* const kWaluta = "PLN";

}  // namespace

// The panels, labels and editors are created with the form as owner, so nothing here deletes them.
// The order of building matters: the sections need HdCeny, the grid takes HdCeny as its header,
// and OtworzHistorie attaches the query to a grid that must already exist.
TFmTRVFormularzWaluty::TFmTRVFormularzWaluty(TComponent* owner, TDmTRVWaluta* waluta)
    : TFmTRVFormularzElementu(owner, waluta) {
  SetName("FmTRVFormularzWaluty");
  SetBorderStyle(bsSizeable);
  SetClientWidth(660);
  SetClientHeight(480);
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  // The buttons repeat the shortcuts of the popup menu items made further down. PrzyciskStatusu
  // recognises them by these names, so a renamed button would fall through to the base.
  for (const auto& [nazwa, tekst] : {std::pair<const char*, const char*>{"KursZak", "Kurs zakupu"},
                                     std::pair<const char*, const char*>{"KursSp", "Kurs sprzedaży"}}) {
    TMStatusButton* b = przyciski->Add();
    b->SetName(nazwa);
    b->SetText(tekst);
    // The std::string makes this a comparison of text; comparing the bare pointers would depend on
    // where the literals are stored.
    b->SetShortCut(ShortCut(std::string(nazwa) == "KursZak" ? 'Z' : 'S', {ssCtrl}));
  }
  przyciski->EndUpdate();

  PanGorny = NowyPanel(this, this, "PanGorny", alTop, bvNone);
  PanGorny->SetHeight(250);
  Image->SetParent(PanGorny);
  // Gives the six flags the same path into the form through ZmianaKontrolki. A new flag made here
  // also needs an entry in flagi in DaneDoKontrolki and a branch in KontrolkaDoDanych.
  auto wybor = [this](const char* nazwa, const char* napis, int x, int y) {
    TCheckBox* c = NowyWyborNaTekst(this, PanGorny, nazwa, napis, x, y);
    c->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    return c;
  };
  LblNazwa = NowaEtykietaPola(this, PanGorny, "LblNazwa", "Nazwa:", 52, 10);
  EdNazwa = NowePoleOkna(this, PanGorny, "EdNazwa", 110, 10, 300, 23, 40);
  LblKod = NowaEtykietaPola(this, PanGorny, "LblKod", "Kod:", 430, 10);
  EdKod = NowePoleOkna(this, PanGorny, "EdKod", 470, 10, 100, 23, 10);
  CbDomyslna = wybor("CbDomyslna", "Waluta domyślna (może być tylko jedna)", 52, 42);
  CbReszta = wybor("CbReszta", "Można wydawać resztę w tej walucie", 360, 42);
  CbDlaSprzedazy = wybor("CbDlaSprzedazy", "Używać waluty na dokumentach sprzedaży", 52, 66);
  CbDlaZakupu = wybor("CbDlaZakupu", "Używać waluty na dokumentach zakupu", 360, 66);
  CbImportKursuSprzedazy = wybor("CbImportKursuSprzedazy", "Importować kurs dla dokumentów sprzedaży", 52, 90);
  CbImportKursuZakupu = wybor("CbImportKursuZakupu", "Importować kurs dla dokumentów zakupu", 360, 90);

  // The two columns of rates: selling at 12, buying at 340.
  struct TKolumna {
    // Pointers to the form's fields, because the fields are still null when this table is built;
    // the loop below creates each control and stores it through them.
    TLabel** naglowek;
    TEdit** pln;
    TLabel** lblPln;
    TLabel** lbl1;
    TEdit** eur;
    TLabel** lblEur;
    TEdit** spread;
    const char* tytul;
    const char* sufiks;
    int x;
  } kolumny[] = {{&LblSprzedaz, &MEdPLN, &LblPLN, &Lbl1PLN, &MEdEUR, &LblEUR, &MEdSpread, "DOKUMENTY SPRZEDAŻY", "", 12},
                 {&LblZakup, &MEdPLNZak, &LblPLNZak, &Lbl1PLNZak, &MEdEURZak, &LblEURZak, &MEdSpreadZak,
                  "DOKUMENTY ZAKUPU", "Zak", 340}};
  for (const TKolumna& k : kolumny) {
    // The suffix keeps the control names of the two columns apart. With "Zak" and x 340 the rate
    // editor is MEdPLNZak at 460 with its unit label at 556, inside the 660 wide client area; the
    // empty suffix gives MEdPLN at 132 and its label at 228.
    const std::string s = k.sufiks;
    *k.naglowek = NowaEtykietaPola(this, PanGorny, s.empty() ? "LblSprzedaz" : "LblZakup", k.tytul, k.x, 122);
    (*k.naglowek)->GetFont()->SetStyle({fsBold});
    // This caption, the spread caption and the percent sign get no field of their own, as nothing
    // below rewrites their text.
    NowaEtykietaPola(this, PanGorny, ("LblKursPLN" + s).c_str(), "Kurs:", k.x, 148);
    *k.pln = NowePoleOkna(this, PanGorny, ("MEdPLN" + s).c_str(), k.x + 120, 148, 90, 23, 0);
    *k.lblPln = NowaEtykietaPola(this, PanGorny, ("LblPLN" + s).c_str(), "PLN = 1.00", k.x + 216, 148);
    *k.lbl1 = NowaEtykietaPola(this, PanGorny, ("Lbl1PLN" + s).c_str(), "1.00 PLN = ", k.x + 30, 176);
    *k.eur = NowePoleOkna(this, PanGorny, ("MEdEUR" + s).c_str(), k.x + 120, 176, 90, 23, 0);
    *k.lblEur = NowaEtykietaPola(this, PanGorny, ("LblEUR" + s).c_str(), "", k.x + 216, 176);
    NowaEtykietaPola(this, PanGorny, ("LblSpread" + s).c_str(), "Domyślny spread:", k.x, 204);
    *k.spread = NowePoleOkna(this, PanGorny, ("MEdSpread" + s).c_str(), k.x + 120, 204, 90, 23, 0);
    NowaEtykietaPola(this, PanGorny, ("LblProcent" + s).c_str(), "%", k.x + 216, 204);
  }

  PanDolny = NowyPanel(this, this, "PanDolny", alClient, bvNone);
  HdCeny = NowyNaglowek(this, PanDolny, "HdCeny", alTop);
  HdCeny->SetFloatingTitles(true);
  // The section names equal the field names of the history query that the rate dialog reads and
  // writes. One date column of 90 and six of 85 add up to 600, which fits the 660 wide client
  // area; the numbers are right aligned so that their digits line up.
  const std::pair<const char*, const char*> sekcje[] = {
      {"Data", "Data"},           {"KursZakZr", "Kurs zak. źr."}, {"SpreadZak", "Spread zak."},
      {"KursZak", "Kurs zak."},   {"KursZr", "Kurs sp. źr."},     {"Spread", "Spread sp."},
      {"Kurs", "Kurs sp."}};
  for (const auto& [nazwa, tytul] : sekcje) {
    const bool data = std::string(nazwa) == "Data";
    DodajSekcje(HdCeny, nazwa, tytul, data ? 90 : 85, data ? maLeftTop : maRightBottom, false);
  }
  // Makes a strip along the bottom of PanDolny and returns its editor. The editor is read-only and
  // out of the tab order because it mirrors the current history row; DaneDoKontrolki fills it.
  auto nrTabeli = [this](const char* nazwa, const char* napis) {
    auto* p = new TPanel(this);
    p->SetParent(PanDolny);
    p->SetAlign(alBottom);
    p->SetHeight(28);
    p->SetBevelOuter(bvNone);
    auto* l = new TLabel(this);
    l->SetParent(p);
    l->SetCaption(napis);
    l->SetBounds(12, 6, 0, 17);
    l->SetAutoSize(true);
    auto* e = new TEdit(this);
    e->SetName(nazwa);
    e->SetParent(p);
    e->SetBounds(300, 2, 240, 23);
    e->SetReadOnly(true);
    e->SetTabStop(false);
    return e;
  };
  MEdNrTabeli = nrTabeli("MEdNrTabeli", "Nr tabeli kursowej dla kursu sprzedażowego:");
  MEdNrTabeliZak = nrTabeli("MEdNrTabeliZak", "Nr tabeli kursowej dla kursu zakupowego:");
  // Aligned to the client area, the grid takes the space left by the header and the two bottom
  // strips. Its cells cannot be typed into, so a change to the history goes through the rate
  // dialog.
  GrKursy = NowaSiatka<TMDataGrid>(this, PanDolny, "GrKursy", alClient);
  GrKursy->SetTabStop(true);
  GrKursy->SetHeader(HdCeny);
  GrKursy->SetStyle(mgsRowSelect);
  GrKursy->SetMode(mgmStatic);
  GrKursy->OnGetEditStyle = [this](TMCustomGrid* g, int c, int r, TMEditStyle& es, bool& a) {
    GrKursyGetEditStyle(g, c, r, es, a);
  };
  GrKursy->OnNavigation = [this](TMCustomGrid* g, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                 bool& h) { GrKursyNavigation(g, n, c, r, l, t, e, h); };
  GrKursy->OnSelectCell = [this](TObject* s) { GrKursySelectCell(s); };
  GrKursy->OnCellClick = [this](TMCustomGrid* g, int c, int r, int x, int y, TMouseButton b, TShiftState sh) {
    GrKursyCellClick(g, c, r, x, y, b, sh);
  };

  PopMen = new TPopupMenu(this);
  PopMen->SetName("PopMen");
  // Both items are created enabled; UstawPrzyciski later ties them to the focus being on the grid
  // and to CzyKursy.
  PMIKursZak = NewItem("Dodaj / edytuj kurs dla dokumentów &ZAKUPU", ShortCut('Z', {ssCtrl}), false, true,
                       [this](TObject* s) { PMIKursZakClick(s); }, "PMIKursZak");
  PMIKursSp = NewItem("Dodaj / edytuj kurs dla dokumentów &SPRZEDAŻY", ShortCut('S', {ssCtrl}), false, true,
                      [this](TObject* s) { PMIKursSpClick(s); }, "PMIKursSp");
  PopMen->GetItems()->Add(PMIKursZak);
  PopMen->GetItems()->Add(PMIKursSp);

  OtworzHistorie();
  // A user with the right to rates starts at the selling rate of a saved currency that is not a
  // shop copy, the value changed there most directly; in the other cases the name comes first.
  if (!waluta->CzyKopiaZeSklepu() && !waluta->CzyNowy() && PrawoKursow())
    SetActiveControl(MEdPLN);
  else
    SetActiveControl(EdNazwa);
}

// The cast holds because the constructor accepts a TDmTRVWaluta and hands that same object to the
// base as the element.
TDmTRVWaluta* TFmTRVFormularzWaluty::GetWaluta() { return static_cast<TDmTRVWaluta*>(Element); }

// The limits apply separately to width and height before the base sees them: 500 x 300 becomes 640
// x 440, while 800 x 300 becomes 800 x 440.
void TFmTRVFormularzWaluty::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TFmTRVFormularzElementu::SetBounds(ALeft, ATop, std::max(AWidth, 640), std::max(AHeight, 440));
}

bool TFmTRVFormularzWaluty::PrawoWalut() { return CzyPrawoEdycjiWalut(Wykazy); }
bool TFmTRVFormularzWaluty::PrawoKursow() { return CzyPrawoEdycjiKursow(Wykazy); }
// The flag is read from the model, not from the check box, so the answer changes as soon as
// SetDomyslna has run. The home currency keeps its rates closed even to a user who has the right.
bool TFmTRVFormularzWaluty::CzyKursy() { return !GetWaluta()->CzyDomyslna() && PrawoKursow(); }
// Either right opens the form for editing. DaneDoKontrolki then narrows it field by field: without
// PrawoWalut the flags, name and code are disabled, and without CzyKursy the rate editors are
// read-only.
bool TFmTRVFormularzWaluty::CzyEdycja() { return PrawoWalut() || PrawoKursow(); }

// The first call opens the history and goes to its last row, which the rate dialog treats as the
// current rate. Later calls, such as a refresh of the grid through DaneDoKontrolki, keep the
// user's row because the query is already active.
void TFmTRVFormularzWaluty::OtworzHistorie() {
  TKMQuery* h = GetWaluta()->QKursy;
  if (!h->GetActive()) {
    h->Open();
    h->Last();
  }
  GrKursy->SetDataSet(h);
}

void TFmTRVFormularzWaluty::GetIkony(int& ikona1, int& ikona2) {
  ikona1 = kIkonaWaluty;
  ikona2 = GetWaluta()->CzyAktywny() ? -1 : 0;
}

// A currency with id 7 is titled "Waluta [7]" while active and "Usunięta waluta [7]" otherwise.
// The test for a new one comes first, so no id is shown for it.
void TFmTRVFormularzWaluty::UstawTytul() {
  TDmTRVWaluta* w = GetWaluta();
  if (w->CzyNowy())
    SetCaption("Nowa waluta");
  else
    SetCaption(AnsiString(w->CzyAktywny() ? "Waluta [" : "Usunięta waluta [") + std::to_string(w->GetId()) + "]");
}

void TFmTRVFormularzWaluty::OdswiezKursy() {
  // The spreads too: the dialog may have changed them, and a stale text
  // would be committed over them at the save.
  for (TControl* c : std::initializer_list<TControl*>{MEdPLNZak, MEdEURZak, MEdPLN, MEdEUR, MEdSpread, MEdSpreadZak})
    DaneDoKontrolki(c);
}

// Serves both the display and the no-change test in KontrolkaDoDanych; with different formatting
// in the two places an untouched editor would look edited. The model holds one rate per side and
// the EUR editors show its inverse, so a stored 4 appears there as 0.25.
AnsiString TFmTRVFormularzWaluty::TekstKursu(TControl* kontrolka) {
  TDmTRVWaluta* w = GetWaluta();
  if (kontrolka == MEdSpread) return SpreadNaTekst(1, w->GetSpread());
  if (kontrolka == MEdSpreadZak) return SpreadNaTekst(1, w->GetSpreadZak());
  const bool zakup = kontrolka == MEdPLNZak || kontrolka == MEdEURZak;
  const Extended kurs = zakup ? w->GetKursZak() : w->GetKurs();
  const bool odwrotny = kontrolka == MEdEUR || kontrolka == MEdEURZak;
  return KursNaTekst(false, odwrotny ? KursOdwrotny(kurs) : kurs);
}

// Writes the model's state into one control and, for most kinds of field, sets whether it can be
// edited. Controls handled here still reach the base at the end.
void TFmTRVFormularzWaluty::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVWaluta* w = GetWaluta();
  const bool prawo1 = PrawoWalut();
  const std::pair<TCheckBox*, bool> flagi[] = {
      {CbDomyslna, w->CzyDomyslna()},           {CbReszta, w->CzyReszta()},
      {CbDlaZakupu, w->CzyDlaZakupu()},         {CbDlaSprzedazy, w->CzyDlaSprzedazy()},
      {CbImportKursuZakupu, w->CzyImportKursuZakupu()}, {CbImportKursuSprzedazy, w->CzyImportKursuSprzedazy()}};
  for (const auto& [pole, stan] : flagi)
    if (kontrolka == pole) {
      pole->SetChecked(stan);
      pole->SetEnabled(prawo1);
    }
  if (kontrolka == EdNazwa || kontrolka == EdKod) {
    auto* e = static_cast<TEdit*>(kontrolka);
    e->SetText(kontrolka == EdNazwa ? w->GetNazwa() : w->GetKod());
    e->SetEnabled(prawo1);
  } else if (kontrolka == MEdPLN || kontrolka == MEdEUR || kontrolka == MEdPLNZak || kontrolka == MEdEURZak) {
    auto* e = static_cast<TEdit*>(kontrolka);
    const bool zakup = kontrolka == MEdPLNZak || kontrolka == MEdEURZak;
    e->SetText(TekstKursu(kontrolka));
    // Worked out again at each refresh, because ticking the home currency flag closes the rates
    // while the form is open. The grey font shows the state, since a read-only editor can still
    // take the focus.
    const bool tylkoOdczyt = !CzyKursy();
    e->SetReadOnly(tylkoOdczyt);
    e->GetFont()->SetColor(tylkoOdczyt ? clGrayText : clWindowText);
    (zakup ? LblPLNZak : LblPLN)->SetCaption(AnsiString(kWaluta) + " = 1.00 " + w->GetKod());
    (zakup ? LblEURZak : LblEUR)->SetCaption(w->GetKod());
    e->Invalidate();
  } else if (kontrolka == MEdSpread || kontrolka == MEdSpreadZak) {
    static_cast<TEdit*>(kontrolka)->SetText(TekstKursu(kontrolka));
  } else if (kontrolka == GrKursy) {
    OtworzHistorie();
  } else if (kontrolka == MEdNrTabeli || kontrolka == MEdNrTabeliZak) {
    // A closed or empty history has no current row to read, so the number is then blank.
    TKMQuery* h = w->QKursy;
    const char* pole = kontrolka == MEdNrTabeli ? "NrTabeli" : "NrTabeliZak";
    static_cast<TEdit*>(kontrolka)->SetText(h->GetActive() && h->GetCount() > 0 ? h->FieldByName(pole)->GetAsString()
                                                                                 : AnsiString());
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

// Takes one control's content into the model if the matching right allows it, then rewrites the
// fields that depend on it. Rates and spreads are set just when they really differ, so leaving an
// untouched editor does not alter the model.
void TFmTRVFormularzWaluty::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVWaluta* w = GetWaluta();
  // Dependent editors are rewritten after a single edit, but left as they are while the whole form
  // is being committed.
  const bool odswiez = !WTrakcieZatwierdzania;
  // A text left as shown is no change (a currency without a buying rate shows 0).
  const auto bezZmian = [this](TWinControl* k) { return Trim(static_cast<TEdit*>(k)->GetText()) == TekstKursu(k); };
  if (PrawoWalut()) {
    if (kontrolka == EdNazwa) {
      w->SetNazwa(EdNazwa->GetText());
    } else if (kontrolka == EdKod) {
      w->SetKod(EdKod->GetText());
      // The captions beside the rates contain the code, for example "PLN = 1.00 EUR", so a new
      // code has to reach them too.
      if (odswiez) OdswiezKursy();
    } else if (kontrolka == CbDomyslna) {
      // The flag must be in the model before the refresh, since CzyKursy reads it there to decide
      // whether the rate editors become read-only.
      w->SetDomyslna(CbDomyslna->GetChecked());
      if (odswiez) {
        OdswiezKursy();
        DaneDoKontrolki(MEdSpread);
        DaneDoKontrolki(MEdSpreadZak);
      }
    } else if (kontrolka == CbReszta) {
      w->SetReszta(CbReszta->GetChecked());
    } else if (kontrolka == CbDlaZakupu) {
      w->SetDlaZakupu(CbDlaZakupu->GetChecked());
    } else if (kontrolka == CbDlaSprzedazy) {
      w->SetDlaSprzedazy(CbDlaSprzedazy->GetChecked());
    } else if (kontrolka == CbImportKursuZakupu) {
      w->SetImportKursuZakupu(CbImportKursuZakupu->GetChecked());
    } else if (kontrolka == CbImportKursuSprzedazy) {
      w->SetImportKursuSprzedazy(CbImportKursuSprzedazy->GetChecked());
    } else if (!w->CzyDomyslna() && (kontrolka == MEdSpread || kontrolka == MEdSpreadZak) && !bezZmian(kontrolka)) {
      // Spreads are governed by the right to currencies, not the right to rates, and are not taken
      // over for the home currency.
      const Extended x = SpreadZTekstu(Trim(static_cast<TEdit*>(kontrolka)->GetText()));
      const Extended byl = kontrolka == MEdSpread ? w->GetSpread() : w->GetSpreadZak();
      // The value shown again is no change.
      if (TxfTools::Round(x, 4) != TxfTools::Round(byl, 4)) {
        if (kontrolka == MEdSpread)
          w->SetSpread(x);
        else
          w->SetSpreadZak(x);
      }
    }
  }
  // Untouched rate text stops here, before it is parsed. The text can carry fewer digits than the
  // stored rate, and reading it back could replace the rate with its rounded form. The base still
  // gets its call.
  if (CzyKursy() && (kontrolka == MEdPLN || kontrolka == MEdPLNZak || kontrolka == MEdEUR || kontrolka == MEdEURZak) &&
      bezZmian(kontrolka)) {
    TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
    return;
  }
  if (CzyKursy()) {
    const bool zakup = kontrolka == MEdPLNZak || kontrolka == MEdEURZak;
    if (kontrolka == MEdPLN || kontrolka == MEdPLNZak) {
      const Extended x = KursZTekstu(Trim(static_cast<TEdit*>(kontrolka)->GetText()));
      // Typing 4.32014 over a stored 4.3201 rounds to the same 4 places and changes nothing;
      // 4.3202 is stored, and the inverse editor on the same side follows.
      if (TxfTools::Round(x, 4) != TxfTools::Round(zakup ? w->GetKursZak() : w->GetKurs(), 4)) {
        zakup ? w->SetKursZak(x) : w->SetKurs(x);
        if (odswiez) DaneDoKontrolki(zakup ? MEdEURZak : MEdEUR);
      }
    } else if (kontrolka == MEdEUR || kontrolka == MEdEURZak) {
      const Extended x = KursZTekstu(Trim(static_cast<TEdit*>(kontrolka)->GetText()));
      const Extended kurs = zakup ? w->GetKursZak() : w->GetKurs();
      // The comparison is made between inverses, the form in which the user typed the value. With
      // a rate of 4 the shown inverse is 0.25; typing 0.2 stores the rate 5 and rewrites the
      // direct editor.
      if (TxfTools::Round(x, 4) != TxfTools::Round(KursOdwrotny(kurs), 4)) {
        zakup ? w->SetKursZak(KursOdwrotny(x)) : w->SetKurs(KursOdwrotny(x));
        if (odswiez) DaneDoKontrolki(zakup ? MEdPLNZak : MEdPLN);
      }
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzWaluty::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TFmTRVFormularzElementu::UstawPrzyciski(pasek);
  // The rate buttons are visible while the history has the focus, and greyed there if CzyKursy
  // fails. The menu items share the shortcuts, so they are switched together with the buttons;
  // left enabled, they could answer Ctrl+Z or Ctrl+S from another field.
  const bool widoczne = GetAktywnaKontrolka() == GrKursy;
  for (const char* nazwa : {"KursZak", "KursSp"})
    UstawPrzyciskPaska(pasek, nazwa, widoczne && CzyKursy(), widoczne);
  PMIKursZak->SetEnabled(widoczne && CzyKursy());
  PMIKursSp->SetEnabled(widoczne && CzyKursy());
}

bool TFmTRVFormularzWaluty::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  const bool zakup = przycisk->HasName("KursZak");
  if (zakup || przycisk->HasName("KursSp")) {
    // Repeats the conditions of UstawPrzyciski, so the command does not depend on the button's
    // state being up to date. False means that nothing was run.
    if (!dozwolony || !CzyKursy() || GetAktywnaKontrolka() != GrKursy) return false;
    zakup ? PMIKursZakClick(przycisk) : PMIKursSpClick(przycisk);
    return true;
  }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool TFmTRVFormularzWaluty::CzyPorzucicZmiany() {
  // "No" is the default button, so a hasty Enter keeps the form and its changes.
  return Application->MessageBox("Czy na pewno wyjść bez zapisu ?", "W oknie dokonywano zmian",
                                 MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// Works on the name already in the model. EAbort is the silent exception of the VCL: it stops the
// save without an error message, and the user is back in the form.
void TFmTRVFormularzWaluty::PrzedZapisem() {
  TFmTRVFormularzElementu::PrzedZapisem();
  TDmTRVWaluta* w = GetWaluta();
  const AnsiString nazwa = Trim(w->GetNazwa());
  // A name of blanks counts as empty after Trim. Once the user accepts it, the search for a
  // repeated name is skipped.
  if (nazwa.empty()) {
    if (Application->MessageBox("Uwaga: pole nazwa nie jest wypełnione.\r\nCzy na pewno zapisać walutę z pustą nazwą ?",
                                "Zapis waluty", MB_YESNO | MB_DEFBUTTON2) != IDYES)
      throw EAbort();
    return;
  }
  int walId = -1;
  bool aktywny = false;
  AnsiString kod, inna;
  // The currency's own id goes into the search so that it is not reported as its own duplicate; a
  // new one passes -1. The question comes second in the condition because its text uses the values
  // filled in by the search.
  if (ZnajdzWaluteONazwie(Wykazy, walId, aktywny, w->CzyNowy() ? -1 : w->GetId(), nazwa, kod, inna) &&
      Application->MessageBox("Uwaga: nazwa \"" + nazwa + "\" jest już używana przez inną walutę:\r\n" +
                                  OpisWaluty(walId, aktywny, inna, kod) +
                                  "\r\nCzy na pewno zapisać walutę z nieunikalną nazwą ?",
                              "Zapis waluty - nieunikalna nazwa", MB_YESNO | MB_DEFBUTTON2) != IDYES)
    throw EAbort();
}

void TFmTRVFormularzWaluty::GrKursyGetEditStyle(TMCustomGrid*, int, int, TMEditStyle& EditStyle, bool& AllowEdit) {
  EditStyle = mesStatic;
  AllowEdit = false;
}

void TFmTRVFormularzWaluty::GrKursyNavigation(TMCustomGrid*, TMGridNavigation Nav, int&, int&, int&, int&, bool&,
                                              bool& Handled) {
  // Enter is reported as handled, so the grid does not act on it; other moves pass through with
  // the proposed cell unchanged.
  if (Nav == mgnReturn) Handled = true;
}

// Both table numbers come from the current row of QKursy, so they have to be read again whenever
// the selected row changes.
void TFmTRVFormularzWaluty::GrKursySelectCell(TObject*) {
  DaneDoKontrolki(MEdNrTabeli);
  DaneDoKontrolki(MEdNrTabeliZak);
  UstawStan();
}

void TFmTRVFormularzWaluty::GrKursyCellClick(TMCustomGrid*, int, int ARow, int X, int Y, TMouseButton Button,
                                             TShiftState) {
  if (Button == mbRight) PokazMenuKursow(ARow, X, Y);
}

// The steps depend on their order. The grid must have the focus before UstawPrzyciski, which
// enables the menu items on that condition, and the clicked row must be current before a command
// runs, because the rate dialog offers that row's day.
void TFmTRVFormularzWaluty::PokazMenuKursow(int wiersz, int x, int y) {
  AktywujKontrolke(GrKursy);
  TKMQuery* h = GetWaluta()->QKursy;
  // A click outside the rows gives an index out of range; the cursor then stays where it was and
  // the menu still opens.
  if (wiersz >= 0 && wiersz < h->GetCount()) h->SetPosition(wiersz);
  UstawPrzyciski(StatBar);
  const TPoint p = GrKursy->ClientToScreen(TPoint(x, y));
  PopMen->Popup(p.X, p.Y);
}

void TFmTRVFormularzWaluty::PMIKursZakClick(TObject*) {
  // False selects the buying side. The table number below is refreshed even after a cancel,
  // because the dialog can move the cursor of the shared query while it looks for a rate.
  if (CzyKursy() && EdytujKursWaluty(GetWaluta(), false)) OdswiezKursy();
  DaneDoKontrolki(MEdNrTabeliZak);
}

void TFmTRVFormularzWaluty::PMIKursSpClick(TObject*) {
  // True selects the selling side; the rate editors are rewritten if the dialog ended with OK.
  if (CzyKursy() && EdytujKursWaluty(GetWaluta(), true)) OdswiezKursy();
  DaneDoKontrolki(MEdNrTabeli);
}
