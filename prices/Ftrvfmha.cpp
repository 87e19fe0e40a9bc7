/*
 * Edits one price schedule entry as a pair: an entry for purchase prices and an entry for sale
 * prices that share name, type, shops and goods order. The form is opened on either of them;
 * GetDrugiWpis loads or creates the other on first need, settles which is which and brings their
 * common data into line. Controls pass through KontrolkaDoDanych into both entries and back
 * through DaneDoKontrolki, under edit rules that depend on rights, on the chain role and on how
 * far each entry has been carried out. Saving writes the goods order first, then the purchase
 * entry, then the sale entry.
 */
#include "prices/Ftrvfmha.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprot.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvform.h"
#include "goods/windows/Dtrvlitw.h"
#include "prices/Dtrvharm.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <map>
#include <string>

namespace {

constexpr int kPrawoEdycji = 65;
constexpr int kPrawoCenZakupu = 13;
constexpr int kDomyslnaBlokadaCen = 287;
// The length after which TekstSklepow stops listing shops. It is tested between shops, so the
// finished text can be somewhat longer.
constexpr int kMaxDlugoscSklepow = 512;

// A TColor keeps blue in the high byte and red in the low one: 0x9FFFBF is blue 159, green 255,
// red 191.
const TColor kZielony = static_cast<TColor>(0x9FFFBF);   // RGB 191, 255, 159
const TColor kCzerwony = static_cast<TColor>(0xAFBFFF);  // RGB 255, 191, 175
const TColor kZolty = static_cast<TColor>(0xBFFFFF);     // RGB 255, 255, 191

// Types 0 and 1 are sale price entries, 2 and 3 the matching purchase price entries; in each pair
// the odd one is the promotion.
bool Promocja(int typ) { return typ == 1 || typ == 3; }

// The constructor finds RabatHurt and NarzutNoc by these names to change their titles, so a name
// changed here must be changed there too.
const TTRVKolumnaNaglowka Kolumny[] = {
    {"Nazwa", "Nazwa", 200, maLeftTop, true},
    {"Kod", "Kod", 100, maLeftTop, true},
    {"CKU", "CKU", 100, maLeftTop, false},
    {"AktZak", "Akt c. zak.", 75, maRightBottom, true},
    {"AktDet", "Akt. c. det.", 80, maRightBottom, true},
    {"CenaZak", "C. zakupu", 85, maRightBottom, true},
    {"MarzaDet", "Marża det.", 80, maRightBottom, false},
    {"RabatHurt", "Rabat hurt.", 80, maRightBottom, false},
    {"NarzutNoc", "Narzut noc.", 80, maRightBottom, false},
    {"CenaDet", "C. detaliczna", 85, maRightBottom, true},
    {"CenaHurt", "C. hurtowa", 85, maRightBottom, true},
    {"CenaDod", "C. dodatkowa", 85, maRightBottom, true},
    {"CenaNoc", "C. nocna", 85, maRightBottom, true},
};

// The price grid; a marking key's character is dropped instead of opening the editor.
class TSiatkaCen : public TMTextGrid {
public:
  // The grid keeps the address of the form's flag, not its value, so that a key handler of the
  // form can set it later. The flag must live as long as the grid.
  TSiatkaCen(TComponent* owner, bool* pomin) : TMTextGrid(owner), pomin_(pomin) {}
  // The flag is cleared when used, so one character is dropped and the next one reaches the editor
  // again.
  bool WMChar(char32_t& Key) override {
    if (*pomin_) {
      *pomin_ = false;
      return true;
    }
    return TMTextGrid::WMChar(Key);
  }

private:
  bool* pomin_;
};

// The static sits inside the function and is made on first use, so the chooser can be installed at
// any time, even during program start.
TTRVWyborGrupySklepow& WyborGrupySklepow() {
  static TTRVWyborGrupySklepow wybor;
  return wybor;
}

}  // namespace

// Hands back the former chooser, so a caller can put it in place again afterwards.
TTRVWyborGrupySklepow UstawWyborGrupySklepow(TTRVWyborGrupySklepow wybor) {
  TTRVWyborGrupySklepow poprzedni = std::move(WyborGrupySklepow());
  WyborGrupySklepow() = std::move(wybor);
  return poprzedni;
}

// The list is emptied first, so without an installed chooser the caller gets false and no leftover
// shops.
bool WybierzGrupeSklepow(TDmTRVWDWykazy* wykazy, std::vector<int>& sklepy) {
  sklepy.clear();
  return WyborGrupySklepow() && WyborGrupySklepow()(wykazy, sklepy);
}

TFmTRVFormularzHarmWpisu::TFmTRVFormularzHarmWpisu(TComponent* owner, TDmTRVElement* element)
    : TFmTRVFormularzElementu(owner, element),
      ZaznaczoneTowary(new TVelSetOfIntegers(100)),
      KolejnoscTowarow(new TTRVKolejnoscTowarow()),
      ListaImportuEDI(new TStringList()) {
  SetName("FmTRVFormularzHarmWpisu");
  // Wide enough for the command bar with the grid's commands.
  SetClientWidth(1420);
  SetClientHeight(511);
  GetConstraints()->SetMinWidth(635);
  GetConstraints()->SetMinHeight(240);

  // These settings are read once here; a later change of the parameters doesn't reach a form
  // already open.
  CenySprzedazyBrutto = Wykazy->GetParam(0, true)->GetAsInteger() != 0;
  BrakPrawaCenZakupu = !Prawo(kPrawoCenZakupu);
  RachunekMarzy = Wykazy->GetParam(1, true)->GetAsInteger() != 0 ? 1 : 0;
  RachunekRabatuHurtowego = Wykazy->GetParam(2, true)->GetAsInteger() != 0 ? 1 : 0;
  RachunekNarzutuNocnego = Wykazy->GetParam(3, true)->GetAsInteger() != 0 ? 1 : 0;
  WszystkieCenySpLiczoneOdCenyZak = Wykazy->GetParam(4, true)->GetAsInteger() != 0;

  // ---- the header
  PanOgolne = new TPanel(this);
  PanOgolne->SetName("PanOgolne");
  PanOgolne->SetParent(this);
  PanOgolne->SetBevelOuter(bvNone);
  PanOgolne->SetAlign(alTop);
  PanOgolne->SetHeight(177);
  PanOgolne->SetCaption("");

  PanStatus = new TPanel(this);
  PanStatus->SetName("PanStatus");
  PanStatus->SetParent(PanOgolne);
  PanStatus->SetAlign(alTop);
  PanStatus->SetHeight(21);
  PanStatus->SetBevelOuter(bvLowered);
  PanStatus->GetFont()->SetStyle({fsBold});

  // This is the base form's own picture moved into the header, not a second one; both names point
  // to the same control.
  Image2 = Image;
  Image2->SetParent(PanOgolne);
  Image2->SetBounds(8, 29, 32, 32);

  auto lista = [this](const char* nazwa, int x, int y, int szerokosc, std::initializer_list<const char*> pozycje) {
    TTRVComboBox* c = NowaListaOkna(this, PanOgolne, nazwa, x, y, szerokosc);
    c->SetStyle(csDropDownList);
    for (const char* p : pozycje) c->GetItems()->Add(p);
    c->SetTabStop(true);
    return c;
  };
  auto wybor = [this](const char* nazwa, const char* napis, int x, int y, int szerokosc) {
    auto* c = new TCheckBox(this);
    c->SetName(nazwa);
    c->SetParent(PanOgolne);
    c->SetCaption(napis);
    c->SetBounds(x, y, szerokosc, 21);
    c->SetTabStop(true);
    c->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    return c;
  };
  auto data = [this](const char* nazwa, int x, int y) {
    auto* d = new TDateTimePicker(this);
    d->SetName(nazwa);
    d->SetParent(PanOgolne);
    d->SetBounds(x, y, 108, 23);
    d->SetTabStop(true);
    d->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
    // Closing the calendar reports a picked date, leaving the field a typed one; with only one of
    // the two events the other way of entry would go unnoticed.
    d->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    return d;
  };
  auto edytor = [this](const char* nazwa, int x, int y, bool godziny) {
    auto* e = new TMEditor(this);
    e->SetName(nazwa);
    e->SetParent(PanOgolne);
    e->SetBounds(x, y, 42, 23);
    e->SetEditStyle(mesUpDown);
    e->SetAlignment(maRightBottom);
    e->SetEditLimit(2);
    e->SetTabStop(true);
    PodlaczTekstyEdytora(this, e);
    // The editor is captured because the four hour and four minute fields share one handler and it
    // must know which of them was used.
    e->OnButtonClick = [this, e](TMCustomGrid*, int, int, bool& d) { MEdCzasButtonClick(e, d); };
    if (godziny) e->OnKeyPress = [this, e](TObject*, char32_t& k) { MEdGodzKeyPress(e, k); };
    return e;
  };

  constexpr int kLewaEtykiet = 48;
  constexpr int kLewaPol = 200;
  LblNazwa = NowaEtykietaPola(this, PanOgolne, "LblNazwa", "Nazwa:", kLewaEtykiet, 28);
  EdNazwa = new TEdit(this);
  EdNazwa->SetName("EdNazwa");
  EdNazwa->SetParent(PanOgolne);
  EdNazwa->SetBounds(kLewaPol, 28, 300, 23);
  EdNazwa->SetMaxLength(40);
  EdNazwa->SetTabStop(true);
  EdNazwa->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  LblTyp = NowaEtykietaPola(this, PanOgolne, "LblTyp", "Typ wpisu:", 520, 28);
  CbTyp = lista("CbTyp", 600, 28, 200, {"jednorazowa zmiana cen", "tymczasowe ceny (promocja)"});

  CbZakupu = wybor("CbZakupu", "&ZAKUPU", kLewaPol, 54, 81);
  LblZakupu = NowaEtykietaPola(this, PanOgolne, "LblZakupu", "ZAKUPU", kLewaPol + 16, 54);
  LblZakupu->SetVisible(false);
  CbSprzedazy = wybor("CbSprzedazy", "&SPRZEDAŻY", kLewaPol + 100, 54, 105);
  LblSprzedazy = NowaEtykietaPola(this, PanOgolne, "LblSprzedazy", "SPRZEDAŻY", kLewaPol + 116, 54);
  LblSprzedazy->SetVisible(false);

  // The date rows: day, hour ":" minute, "do:", day, hour ":" minute.
  auto wiersz = [&](int y, const char* sufiks, TDateTimePicker*& od, TMEditor*& odGodz, TLabel*& odSep,
                    TMEditor*& odMin, TLabel*& lblDo, TDateTimePicker*& doDaty, TMEditor*& doGodz, TLabel*& doSep,
                    TMEditor*& doMin) {
    // The suffix tells the two rows apart: with "Sp" the start date becomes DtpOdDatySp, without
    // it DtpOdDaty. The created controls go into the form's fields through the reference
    // parameters.
    const std::string s = sufiks;
    od = data(("DtpOdDaty" + s).c_str(), kLewaPol, y);
    odGodz = edytor(("MEdOdGodz" + s).c_str(), kLewaPol + 112, y, true);
    odSep = NowaEtykietaPola(this, PanOgolne, ("LblOdSep" + s).c_str(), ":", kLewaPol + 157, y);
    odMin = edytor(("MEdOdMin" + s).c_str(), kLewaPol + 164, y, false);
    lblDo = NowaEtykietaPola(this, PanOgolne, ("LblDo" + s).c_str(), "do:", kLewaPol + 222, y);
    doDaty = data(("DtpDoDaty" + s).c_str(), kLewaPol + 250, y);
    doGodz = edytor(("MEdDoGodz" + s).c_str(), kLewaPol + 362, y, true);
    doSep = NowaEtykietaPola(this, PanOgolne, ("LblDoSep" + s).c_str(), ":", kLewaPol + 407, y);
    doMin = edytor(("MEdDoMin" + s).c_str(), kLewaPol + 414, y, false);
  };
  LblOd = NowaEtykietaPola(this, PanOgolne, "LblOd", "Okres promocji od:", kLewaEtykiet, 80);
  wiersz(80, "", DtpOdDaty, MEdOdGodz, LblOdSep, MEdOdMin, LblDo, DtpDoDaty, MEdDoGodz, LblDoSep, MEdDoMin);
  CbOkresCenSp = wybor("CbOkresCenSp", "taki sam dla cen sp.:", kLewaEtykiet, 104, 150);
  wiersz(104, "Sp", DtpOdDatySp, MEdOdGodzSp, LblOdSepSp, MEdOdMinSp, LblDoSp, DtpDoDatySp, MEdDoGodzSp, LblDoSepSp,
         MEdDoMinSp);

  LblZakladaBlokady = NowaEtykietaPola(this, PanOgolne, "LblZakladaBlokady", "Zakładać blokady cen:", kLewaEtykiet, 128);
  CbZakladaBlokady = lista("CbZakladaBlokady", kLewaPol, 128, 70, {"nie", "tak"});
  LblNarzucany = NowaEtykietaPola(this, PanOgolne, "LblNarzucany", "Wpis dla:", kLewaPol + 112, 128);
  CbNarzucany = lista("CbNarzucany", kLewaPol + 180, 128, 170, {"centrali", "wybranych sklepów"});
  // It shares the row of the lock label and is shown only at a modem head office, where
  // DaneDoKontrolki also moves it to the label's exact place.
  LblUwagaSklepy =
      NowaEtykietaPola(this, PanOgolne, "LblUwagaSklepy", "Wybór sklepów ma znaczenie tylko dla cen sprzedaży:", kLewaEtykiet, 128);
  LblUwagaSklepy->GetFont()->SetStyle({fsItalic});
  LblUwagaSklepy->SetVisible(false);
  LblSklepy = NowaEtykietaPola(this, PanOgolne, "LblSklepy", "Wybrane sklepy:", kLewaEtykiet, 152);
  EdSklepy = new TEdit(this);
  EdSklepy->SetName("EdSklepy");
  EdSklepy->SetParent(PanOgolne);
  EdSklepy->SetReadOnly(true);
  EdSklepy->SetTabStop(true);
  EdSklepy->SetBounds(kLewaPol, 152, 560, 23);
  // A button of the shops' row with its hint.
  auto przycisk = [this](const char* nazwa, const char* napis, const char* podpowiedz, int x, int szerokosc) {
    auto* b = new TSpeedButton(this);
    b->SetName(nazwa);
    b->SetParent(PanOgolne);
    b->SetCaption(napis);
    b->SetHint(podpowiedz);
    b->SetShowHint(true);
    b->SetBounds(x, 152, szerokosc, 23);
    return b;
  };
  SbGrupaSklepow = przycisk("SbGrupaSklepow", "Ctrl+G", "Wybór grupy sklepów", kLewaPol + 564, 60);
  SbGrupaSklepow->OnClick = [this](TObject* s) { SbGrupaSklepowClick(s); };
  SbSklepy = przycisk("SbSklepy", "...", "Zaznaczanie sklepów, do których wpis jest replikowany", kLewaPol + 628, 30);
  SbSklepy->OnClick = [this](TObject* s) { SbSklepyClick(s); };

  // ---- the price grid
  PanCeny = NowyPanel(this, this, "PanCeny", alClient, bvNone);
  HdCeny = new TMHeader(this);
  HdCeny->SetName("HdCeny");
  HdCeny->SetParent(PanCeny);
  HdCeny->SetFloatingTitles(true);
  DodajKolumnyWykazu(HdCeny, Kolumny);
  // When all sale prices are counted from the purchase price, the wholesale and night columns hold
  // margins instead of a discount and a surcharge, so their titles change.
  if (WszystkieCenySpLiczoneOdCenyZak) {
    HdCeny->SectionByName("RabatHurt")->SetTitle("Marża hurt.");
    HdCeny->SectionByName("NarzutNoc")->SetTitle("Marża noc.");
  }
  HdCeny->OnSectionClick = [this](TMMaster* s, TMSection* sec, TMouseButton b, TShiftState sh) {
    HdCenySectionClick(s, sec, b, sh);
  };
  GrCeny = new TSiatkaCen(this, &PominZnakSiatki);
  GrCeny->SetName("GrCeny");
  GrCeny->SetParent(PanCeny);
  GrCeny->SetAlign(alClient);
  GrCeny->SetTabStop(true);
  GrCeny->SetHeader(HdCeny);
  GrCeny->SetStyle(mgsRowSelect);
  GrCeny->SetShowEmptySelection(true);
  GrCeny->SetImages(Wykazy->ImLWykazy);
  GrCeny->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrCenyGetText(s, c, r, t); };
  GrCeny->OnGetEditText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrCenyGetEditText(s, c, r, t); };
  GrCeny->OnSelectCell = [this](TObject* s) { GrCenySelectCell(s); };
  GrCeny->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrCenyGetEditStyle(s, c, r, es, a);
  };
  GrCeny->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { GrCenyButtonClick(s, c, r, d); };
  GrCeny->OnGetCheckState = [this](TMCustomGrid* s, int c, int r, bool& ch, bool& en) {
    GrCenyGetCheckState(s, c, r, ch, en);
  };
  GrCeny->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString v, int i) {
    GrCenyAcceptText(s, c, r, v, i);
  };
  GrCeny->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                bool& h) { GrCenyNavigation(s, n, c, r, l, t, e, h); };
  GrCeny->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrCenyKeyDown(s, k, sh); };
  GrCeny->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool hl) {
    GrCenyGetColors(s, c, r, bg, fg, hl);
  };
  GrCeny->OnCellClick = [this](TMCustomGrid* s, int c, int r, int x, int y, TMouseButton b, TShiftState sh) {
    GrCenyCellClick(s, c, r, x, y, b, sh);
  };
  GrCeny->OnGetImages = [this](TMCustomGrid* s, int r, int& sp, int& sm, int& p, int& m, bool hl) {
    GrCenyGetImages(s, r, sp, sm, p, m, hl);
  };

  // Tab order of the header.
  int n = 0;
  // The order of this list is the tab order. It differs from the layout: the separate sale period
  // comes after the shops, and its check box comes last.
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           EdNazwa, CbTyp, CbZakupu, CbSprzedazy, DtpOdDaty, MEdOdGodz, MEdOdMin, DtpDoDaty, MEdDoGodz, MEdDoMin,
           CbZakladaBlokady, CbNarzucany, EdSklepy, DtpOdDatySp, MEdOdGodzSp, MEdOdMinSp, DtpDoDatySp, MEdDoGodzSp,
           MEdDoMinSp, CbOkresCenSp})
    c->SetTabOrder(n++);
  PanOgolne->SetTabOrder(0);
  PanCeny->SetTabOrder(1);

  UtworzPolecenia();
  OnShow = [this](TObject* s) { FormShow(s); };
  SetActiveControl(EdNazwa);
}

// The lists and the second entry are created without an owner, so they must be deleted here. Those
// never needed are still null, which delete accepts. The opened entry isn't deleted here.
TFmTRVFormularzHarmWpisu::~TFmTRVFormularzHarmWpisu() {
  delete KolejnoscTowarow;
  delete ListaImportuEDI;
  delete ListaSklepow;
  delete ListaTowarow;
  delete DrugiWpis;
  delete ZaznaczoneTowary;
}

// ---------------------------------------------------------------- installation and rights

bool TFmTRVFormularzHarmWpisu::CentralaSieci() {
  int ilosc = 0;
  return Wykazy->CzyCentralaSieci(ilosc, false);
}

bool TFmTRVFormularzHarmWpisu::SklepSieci() {
  int nr = 0, ilosc = 0;
  return Wykazy->CzySklepSieci(nr, ilosc, false);
}

bool TFmTRVFormularzHarmWpisu::Prawo(int numer) {
  // With no set of rights available the answer is no, so each right is refused.
  const TVelSetOfIntegers* prawa = Wykazy->Baza->GetUprawnienia();
  return prawa && prawa->Contains(numer);
}

// ---------------------------------------------------------------- the pair

TDmTRVHarmWpis* TFmTRVFormularzHarmWpisu::GetWpis() { return static_cast<TDmTRVHarmWpis*>(Element); }

// Returns the other entry of the pair and loads it on the first call. Later calls only check that
// the types of both entries still fit their roles.
TDmTRVHarmWpis* TFmTRVFormularzHarmWpisu::GetDrugiWpis() {
  if (DrugiWpis) {
    UstalRoleWpisow(true);
    return DrugiWpis;
  }
  TDmTRVHarmWpis* drugi = CreateDataModule<TDmTRVHarmWpis>(nullptr, Wykazy);
  try {
    const int id = GetWpis()->GetDrugiHarmId();
    // A negative number means that the opened entry has no partner yet, so an empty one is
    // started; it reaches the database only if ZapiszElement saves it.
    if (id < 0)
      drugi->Nowy();
    else
      drugi->Wczytaj(id);
  } catch (...) {
    // DrugiWpis is still null at this point, so after a failed load the next call tries again
    // instead of using a half-read entry.
    delete drugi;
    throw;
  }
  // The field must be set before the next three calls: UstalRoleWpisow returns without it, and
  // UlozKolejnoscTowarow comes back to this method and would otherwise load again without end.
  DrugiWpis = drugi;
  // Here false lets the stored type of the opened entry decide whether it is the sale or the
  // purchase side.
  UstalRoleWpisow(false);
  UzgodnijDrugiWpis();
  UlozKolejnoscTowarow();
  return DrugiWpis;
}

TDmTRVHarmWpis* TFmTRVFormularzHarmWpisu::GetWpisZakupu() {
  // The second entry is fetched first because that call may set OtwartyWpisSprzedazy; testing the
  // flag earlier could swap the two sides. GetWpisSprzedazy keeps the same order.
  TDmTRVHarmWpis* drugi = GetDrugiWpis();
  return OtwartyWpisSprzedazy ? drugi : GetWpis();
}

TDmTRVHarmWpis* TFmTRVFormularzHarmWpisu::GetWpisSprzedazy() {
  TDmTRVHarmWpis* drugi = GetDrugiWpis();
  return OtwartyWpisSprzedazy ? GetWpis() : drugi;
}

// Gives the pair matching types, the purchase type being the sale type plus 2. Without zmiana the
// opened entry's type sets its side: type 1 makes it the sale side and the partner type 3. With
// zmiana the side is fixed and the types follow: an opened sale entry found with type 2 goes back
// to 0 and its partner gets 2.
void TFmTRVFormularzHarmWpisu::UstalRoleWpisow(bool zmiana) {
  if (!DrugiWpis) return;
  TDmTRVHarmWpis* wpis = GetWpis();
  std::uint8_t otwarty = 0, drugi = 0;
  switch (wpis->GetHarmTyp()) {
    case 0:
    case 1: {
      const std::uint8_t sp = wpis->GetHarmTyp(), zak = sp + 2;
      if (!zmiana || OtwartyWpisSprzedazy) {
        OtwartyWpisSprzedazy = true;
        otwarty = sp;
        drugi = zak;
      } else {
        otwarty = zak;
        drugi = sp;
      }
      break;
    }
    default: {
      const std::uint8_t zak = wpis->GetHarmTyp(), sp = zak - 2;
      if (zmiana && OtwartyWpisSprzedazy) {
        otwarty = sp;
        drugi = zak;
      } else {
        OtwartyWpisSprzedazy = false;
        otwarty = zak;
        drugi = sp;
      }
      break;
    }
  }
  if (wpis->GetHarmTyp() != otwarty) wpis->SetHarmTyp(otwarty);
  if (DrugiWpis->GetHarmTyp() != drugi) DrugiWpis->SetHarmTyp(drugi);
}

// Copies the shared data from the leading entry to the other, so that the form can show one header
// for both.
void TFmTRVFormularzHarmWpisu::UzgodnijDrugiWpis() {
  TDmTRVHarmWpis* zakup = OtwartyWpisSprzedazy ? DrugiWpis : GetWpis();
  TDmTRVHarmWpis* sprzedaz = OtwartyWpisSprzedazy ? GetWpis() : DrugiWpis;
  const TDateTime teraz = Now();
  // Only a saved entry whose start has passed counts as started; a new one may have any start date
  // without being in force.
  if (!zakup->CzyNowy() && zakup->GetWaznyOd() < teraz) ZakupRozpoczety = true;
  if (!sprzedaz->CzyNowy() && sprzedaz->GetWaznyOd() < teraz) SprzedazRozpoczeta = true;

  TDmTRVHarmWpis* wpis = GetWpis();
  TDmTRVHarmWpis* lider = wpis;
  // A saved entry leads a new one. Of two saved entries the lower number leads, so with 12 opened
  // and partner 9 the partner's data win. Of two new ones the opened entry leads.
  if (wpis->CzyNowy() != DrugiWpis->CzyNowy())
    lider = wpis->CzyNowy() ? DrugiWpis : wpis;
  else if (!wpis->CzyNowy() && DrugiWpis->GetId() < wpis->GetId())
    lider = DrugiWpis;
  TDmTRVHarmWpis* inny = lider == wpis ? DrugiWpis : wpis;

  // Shops, lock and addressee are copied only while the other entry is still planned. Its start is
  // taken over only if it is new, because a saved sale entry may have a period of its own.
  if (inny->GetUwzgledniony() == 0) {
    inny->SetNarzucany(lider->GetNarzucany());
    if (inny->CzyNowy()) inny->SetWaznyOd(lider->GetWaznyOd());
    inny->SetBlokadaCen(lider->GetBlokadaCen());
    inny->UstawSklepy(lider->Sklepy);
  }
  // State 2 is a finished entry, which keeps its name and end; a running one still takes the name.
  if (inny->GetUwzgledniony() != 2) {
    if (inny->CzyNowy()) inny->SetWaznyDo(lider->GetWaznyDo());
    inny->SetNazwa(lider->GetNazwa());
  }
}

// Builds one goods order for the grid from the two entries, which may hold different goods or
// number them differently.
void TFmTRVFormularzHarmWpisu::UlozKolejnoscTowarow() {
  KolejnoscTowarow->Wyczysc();
  // Each goods once, with the number its first holder gives it.
  std::map<int, int> numery;
  for (TDmTRVHarmWpis* w : {GetWpisZakupu(), GetWpisSprzedazy()}) {
    const int ile = w->GetIloscTowarow();
    // emplace leaves an existing key alone, so for goods in both entries the number from the
    // purchase entry counts.
    for (int i = 0; i < ile; ++i) numery.emplace(w->GetTowId(i), w->GetKolejnosc(i));
  }
  TVelSetOfIntegers zajete, odlozone;
  std::vector<std::pair<int, int>> zachowane;
  for (const auto& [towId, numer] : numery) {
    // A number can be held once. The map runs by goods number, so if goods 10 and 20 both have
    // number 0, goods 10 keep it and goods 20 are put off.
    if (numer >= 0 && zajete.Add(numer))
      zachowane.emplace_back(towId, numer);
    else
      odlozone.Add(towId);
  }
  for (const auto& [towId, numer] : zachowane) KolejnoscTowarow->Dodaj(towId, numer);
  // The goods put off are added after the others, with -1 for no number, so they can't take a
  // place that belongs to goods with a valid one.
  for (int i = 0; i < odlozone.GetCount(); ++i) KolejnoscTowarow->Dodaj(odlozone.GetValues(i), -1);
}

// Renumbers the common order and writes each number to both entries, so that the next load finds
// the same order whichever entry is opened.
void TFmTRVFormularzHarmWpisu::ZapiszKolejnoscTowarow() {
  KolejnoscTowarow->Przenumeruj();
  TDmTRVHarmWpis* zakup = GetWpisZakupu();
  TDmTRVHarmWpis* sprzedaz = GetWpisSprzedazy();
  for (int i = 0; i < KolejnoscTowarow->GetIlosc(); ++i) {
    const int towId = KolejnoscTowarow->GetTowId(i);
    const int numer = KolejnoscTowarow->GetKolejnosc(i);
    zakup->UstawKolejnosc(towId, numer);
    sprzedaz->UstawKolejnosc(towId, numer);
  }
}

TDmTRVListaTowarow* TFmTRVFormularzHarmWpisu::GetListaTowarow() {
  if (!ListaTowarow) ListaTowarow = CreateDataModule<TDmTRVListaTowarow>(nullptr, Wykazy, false);
  // Set on each call and not just at creation, because the list is reused and a caller may have
  // changed the filter.
  ListaTowarow->FiltrGrupyDostepny = true;
  return ListaTowarow;
}

TDmTRVListaKontrahentow* TFmTRVFormularzHarmWpisu::GetListaSklepow() {
  if (!ListaSklepow) ListaSklepow = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy);
  // Puts back the filter that TekstSklepow changes on this shared list.
  ListaSklepow->FiltrAktywni = 0;
  ListaSklepow->UstawRodzaj(5);
  return ListaSklepow;
}

// ---------------------------------------------------------------- edit rules

bool TFmTRVFormularzHarmWpisu::CzyPrawoEdycji() {
  // In a shop an entry with a head office number can only be viewed, whatever rights the user has.
  if (SklepSieci() && GetWpis()->GetCentrHarmId() >= 0) return false;
  return Prawo(kPrawoEdycji);
}

// The check box is asked, not the entries: it tells which prices the user wants, even before goods
// or prices are there.
bool TFmTRVFormularzHarmWpisu::CzyCenyZakupu() { return CbZakupu->GetChecked(); }

bool TFmTRVFormularzHarmWpisu::CzyCenySprzedazy() { return CbSprzedazy->GetChecked(); }

bool TFmTRVFormularzHarmWpisu::CzyEdycjaKonca() {
  if (!CzyPrawoEdycji()) return false;
  if (CzyCenyZakupu()) return !(DrugiWpis && GetWpisZakupu()->GetUwzgledniony() == 2);
  // Without purchase prices the main period belongs to the sale entry, so that entry decides
  // whether the end can still be moved.
  return GetWpisSprzedazy()->GetUwzgledniony() != 2;
}

// The second end date matters only with sale prices switched on, and it closes once the sale entry
// is finished.
bool TFmTRVFormularzHarmWpisu::CzyEdycjaKoncaSp() {
  if (!CzyPrawoEdycji()) return false;
  if (CzyCenySprzedazy() && GetWpisSprzedazy()->GetUwzgledniony() == 2) return false;
  return CzyCenySprzedazy();
}

bool TFmTRVFormularzHarmWpisu::CzyEdycja() { return CzyEdycjaKonca() || CzyEdycjaKoncaSp(); }

// The strictest rule, used for name, type, shops, lock and start. If one entry is running and the
// other planned, it is false, while the end dates may still be open to change.
bool TFmTRVFormularzHarmWpisu::CzyEdycjaPlanu() {
  return CzyEdycja() && GetWpisZakupu()->GetUwzgledniony() == 0 && GetWpisSprzedazy()->GetUwzgledniony() == 0;
}

// ---------------------------------------------------------------- the window protocol

void TFmTRVFormularzHarmWpisu::KontrolkaDoDanych(TWinControl* kontrolka) {
  // OpisEdytora fills these three for an hour or minute field: start or end, main or sale period,
  // hour or minute.
  bool od = false, sp = false, godziny = false;
  if (kontrolka == EdNazwa) {
    if (CzyEdycjaPlanu()) {
      GetWpisZakupu()->SetNazwa(EdNazwa->GetText());
      // The sale entry takes the name back from the purchase entry, so both hold the same text
      // even if SetNazwa changed it.
      GetWpisSprzedazy()->SetNazwa(GetWpisZakupu()->GetNazwa());
    }
  } else if (kontrolka == CbTyp) {
    if (CzyEdycjaPlanu()) {
      const bool promocja = CbTyp->GetItemIndex() == 1;
      // Both types are set together and then checked by UstalRoleWpisow: a promotion gives 3 and
      // 1, a single change 2 and 0.
      GetWpisZakupu()->SetHarmTyp(promocja ? 3 : 2);
      GetWpisSprzedazy()->SetHarmTyp(promocja ? 1 : 0);
      UstalRoleWpisow(true);
      // The type decides the status text, the start's caption, the end and the locks.
      DaneDoKontrolki(PanStatus);
      PokazDaty(true, true);
      PokazDaty(false, true);
      DaneDoKontrolki(CbZakladaBlokady);
    }
  } else if (kontrolka == CbNarzucany) {
    if (CzyEdycjaPlanu() && CentralaSieci()) {
      const bool narzucany = CbNarzucany->GetItemIndex() == 1;
      GetWpisZakupu()->SetNarzucany(narzucany);
      GetWpisSprzedazy()->SetNarzucany(narzucany);
      DaneDoKontrolki(EdSklepy);
      DaneDoKontrolki(CbZakladaBlokady);
    }
  } else if (kontrolka == CbZakladaBlokady) {
    const int typ = GetWpis()->GetHarmTyp();
    // The lock can be set only by the head office, for entries imposed on shops and for single
    // price changes; promotions are left out.
    if (CzyEdycjaPlanu() && CentralaSieci() && GetWpis()->GetNarzucany() && (typ == 0 || typ == 2)) {
      const bool blokada = CbZakladaBlokady->GetItemIndex() == 1;
      GetWpisZakupu()->SetBlokadaCen(blokada);
      GetWpisSprzedazy()->SetBlokadaCen(blokada);
    }
  } else if (kontrolka == CbZakupu || kontrolka == CbSprzedazy) {
    if (CzyEdycjaPlanu()) PoZmianieZakresu();
  } else if (kontrolka == CbOkresCenSp) {
    if (CzyEdycjaPlanu()) {
      // Ticking the box copies the main period to the sale entry. Clearing it leaves the dates as
      // they are, and the fields are refreshed in both cases.
      if (CbOkresCenSp->GetChecked()) {
        GetWpisSprzedazy()->SetWaznyDo(GetWpisZakupu()->GetWaznyDo());
        GetWpisSprzedazy()->SetWaznyOd(GetWpisZakupu()->GetWaznyOd());
      }
      for (TControl* c : std::initializer_list<TControl*>{DtpOdDatySp, MEdOdGodzSp, MEdOdMinSp, DtpDoDatySp,
                                                          MEdDoGodzSp, MEdDoMinSp})
        DaneDoKontrolki(c);
    }
  } else if (kontrolka == DtpOdDaty || kontrolka == DtpDoDaty || kontrolka == DtpOdDatySp ||
             kontrolka == DtpDoDatySp) {
    od = kontrolka == DtpOdDaty || kontrolka == DtpOdDatySp;
    sp = kontrolka == DtpOdDatySp || kontrolka == DtpDoDatySp;
    // A start can be moved only while the whole pair is planned. An end follows the rule of its
    // own row, so a running promotion can still be shortened or extended.
    const bool wolno = od ? CzyEdycjaPlanu() : sp ? CzyEdycjaKoncaSp() : CzyEdycjaKonca();
    if (wolno) ZmienDate(od, sp, static_cast<TDateTimePicker*>(kontrolka)->GetDate(), "", false, false, true);
  } else if (OpisEdytora(kontrolka, od, sp, godziny)) {
    const bool wolno = od ? CzyEdycjaPlanu() : sp ? CzyEdycjaKoncaSp() : CzyEdycjaKonca();
    // The date argument is unused here: the text replaces only the hour or the minute. A date
    // picker does the opposite and passes the day with an empty text.
    if (wolno) ZmienDate(od, sp, 0, static_cast<TMEditor*>(kontrolka)->GetText(), !godziny, godziny, false);
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

AnsiString TFmTRVFormularzHarmWpisu::TekstSklepow() {
  TVelSetOfIntegers sklepy;
  GetWpis()->PodajSklepy(&sklepy);
  if (sklepy.GetIsEmpty()) return "<nie wybrano ani jednego sklepu>";
  TDmTRVListaKontrahentow* lista = GetListaSklepow();
  // The filter must be changed between GetListaSklepow, which sets it to 0, and Odswiez, which
  // reads the list with it.
  lista->FiltrAktywni = 2;
  lista->Odswiez();
  const int ile = sklepy.GetCount();
  AnsiString tekst = IntToStr(ile);
  // Polish plural forms: 1 is "wybrany"; numbers ending in 2 to 4, such as 3 or 22, are "wybrane",
  // but not 12 to 14; the rest, such as 5, 12 or 21, are "wybranych".
  if (ile == 1)
    tekst += " wybrany: ";
  else if (ile % 10 >= 2 && ile % 10 <= 4 && !(ile % 100 >= 10 && ile % 100 <= 19))
    tekst += " wybrane: ";
  else
    tekst += " wybranych: ";
  for (int i = 0; i < ile; ++i) {
    if (i > 0) {
      tekst += ", ";
      // The test comes after the comma and before the next shop, so a cut list ends with a comma
      // and three dots.
      if (TxTools(tekst).Length() > kMaxDlugoscSklepow) {
        tekst += "...";
        break;
      }
    }
    // Stays in the text for a shop that the list doesn't contain, so the count in front still
    // matches the names.
    AnsiString opis = "???";
    if (lista->Znajdz(sklepy.GetValues(i), -1)) lista->GetOpisPelny(opis);
    tekst += opis;
  }
  return tekst;
}

void TFmTRVFormularzHarmWpisu::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVHarmWpis* wpis = GetWpis();
  // Worked out only for the controls that use it, because CzyEdycjaPlanu may have to load the
  // second entry.
  const bool plan = kontrolka == PanStatus || kontrolka == EdNazwa || kontrolka == CbTyp ||
                            kontrolka == CbNarzucany || kontrolka == EdSklepy || kontrolka == CbZakladaBlokady
                        ? CzyEdycjaPlanu()
                        : false;
  const bool promocja = Promocja(wpis->GetHarmTyp());
  if (kontrolka == PanStatus) {
    const int s1 = GetWpisZakupu()->GetUwzgledniony(), s2 = GetWpisSprzedazy()->GetUwzgledniony();
    // The pair is planned only if both entries are, and finished as soon as one of them is. The
    // rest, such as purchase 1 and sale 0, is a promotion in progress.
    if (s1 == 0 && s2 == 0) {
      PanStatus->SetColor(kZielony);
      PanStatus->SetCaption(promocja ? "planowana promocja" : "planowana jednorazowa zmiana cen");
    } else if (s1 == 2 || s2 == 2) {
      PanStatus->SetColor(kCzerwony);
      PanStatus->SetCaption(promocja ? "promocja zakończona" : "jednorazowa zmiana cen uwzględniona");
    } else {
      PanStatus->SetColor(kZolty);
      PanStatus->SetCaption("promocja trwa");
    }
  } else if (kontrolka == EdNazwa) {
    EdNazwa->SetText(wpis->GetNazwa());
    EdNazwa->SetEnabled(plan);
  } else if (kontrolka == CbTyp) {
    TTRVFlaga flaga(WTrakcieZmiany);
    CbTyp->SetItemIndex(promocja ? 1 : 0);
    CbTyp->SetEnabled(plan);
  } else if (kontrolka == CbNarzucany) {
    TTRVFlaga flaga(WTrakcieZmiany);
    CbNarzucany->SetItemIndex(wpis->GetNarzucany() ? 1 : 0);
    CbNarzucany->SetEnabled(plan);
    const bool widoczny = CentralaSieci();
    CbNarzucany->SetVisible(widoczny);
    LblNarzucany->SetVisible(widoczny);
  } else if (kontrolka == EdSklepy) {
    const bool modem = Wykazy->CentralaModemowa;
    if (modem) {
      LblUwagaSklepy->SetTop(LblZakladaBlokady->GetTop());
      LblUwagaSklepy->SetLeft(LblZakladaBlokady->GetLeft());
    }
    LblUwagaSklepy->SetVisible(modem);
    const bool widoczny = modem || (CentralaSieci() && wpis->GetNarzucany());
    EdSklepy->SetVisible(widoczny);
    LblSklepy->SetVisible(widoczny);
    SbSklepy->SetVisible(widoczny);
    SbGrupaSklepow->SetVisible(widoczny && modem);
    // The shops field ends 4 pixels before the first visible button. With the left edge at 200 the
    // width is 560 if the group button at 764 is shown, and 624 if only the one at 828 is.
    const int prawa = modem ? SbGrupaSklepow->GetLeft() : SbSklepy->GetLeft();
    EdSklepy->SetWidth(prawa - 4 - EdSklepy->GetLeft());
    EdSklepy->GetFont()->SetColor(plan ? clWindowText : clGrayText);
    // The field is read-only and stays enabled, so the list of shops can be entered and read even
    // when it can't be changed; the grey text shows that state.
    EdSklepy->SetEnabled(true);
    SbSklepy->SetEnabled(true);
    SbGrupaSklepow->SetEnabled(modem && plan);
    EdSklepy->SetText(widoczny ? TekstSklepow() : AnsiString("<nie wybrano ani jednego sklepu>"));
  } else if (kontrolka == CbZakladaBlokady) {
    // The default lock is applied once per form and only to a new entry. Without the flag each
    // refresh would undo the user's choice.
    if (!BlokadaDomyslnaUstawiona && wpis->CzyNowy()) {
      BlokadaDomyslnaUstawiona = true;
      wpis->SetBlokadaCen(Wykazy->GetParam(kDomyslnaBlokadaCen, true)->GetAsInteger() != 0);
      // If the second entry isn't there yet, UzgodnijDrugiWpis copies the lock to it when it is
      // created.
      if (DrugiWpis) DrugiWpis->SetBlokadaCen(wpis->GetBlokadaCen());
    }
    {
      TTRVFlaga flaga(WTrakcieZmiany);
      CbZakladaBlokady->SetItemIndex(wpis->GetBlokadaCen() ? 1 : 0);
    }
    const int typ = wpis->GetHarmTyp();
    const bool zmiana = typ == 0 || typ == 2;
    bool widoczny = false, dostepny = false;
    if (CentralaSieci()) {
      // The head office sees the lock for imposed single changes and may edit it while the pair is
      // planned. A shop sees it on entries from the head office, but dostepny stays false there.
      widoczny = wpis->GetNarzucany() && zmiana;
      dostepny = widoczny && plan;
    } else if (SklepSieci()) {
      widoczny = wpis->GetCentrHarmId() >= 0 && zmiana;
    }
    CbZakladaBlokady->SetVisible(widoczny);
    LblZakladaBlokady->SetVisible(widoczny);
    CbZakladaBlokady->SetEnabled(dostepny);
  } else if (kontrolka == GrCeny) {
    OdswiezSiatke();
  } else {
    DaneDatyDoKontrolki(kontrolka);
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzHarmWpisu::OdswiezSiatke() {
  // While the pair is planned the grid has one row more than there are goods, an empty one at the
  // end for adding; three goods give four rows.
  GrCeny->SetRows(KolejnoscTowarow->GetIlosc() + (CzyEdycjaPlanu() ? 1 : 0));
  GrCeny->Invalidate();
}

void TFmTRVFormularzHarmWpisu::RysujIkone() { TFmTRVFormularzElementu::RysujIkone(); }

void TFmTRVFormularzHarmWpisu::GetIkony(int& ikona1, int& ikona2) {
  ikona1 = 23;
  // An inactive entry, which the title calls deleted, gets picture 0 as its second icon; -1 means
  // none.
  ikona2 = GetWpis()->CzyAktywny() ? -1 : 0;
}

void TFmTRVFormularzHarmWpisu::UstawTytul() {
  TDmTRVHarmWpis* zakup = GetWpisZakupu();
  TDmTRVHarmWpis* sprzedaz = GetWpisSprzedazy();
  AnsiString tytul;
  if (zakup->CzyNowy() && sprzedaz->CzyNowy()) {
    tytul = "Nowy wpis harmonogramu";
  } else {
    // The title says deleted only when both entries are inactive; one active entry is enough to
    // keep the pair alive.
    const bool usuniety = !zakup->CzyAktywny() && !sprzedaz->CzyAktywny();
    if (SklepSieci() && (zakup->GetCentrHarmId() >= 0 || sprzedaz->GetCentrHarmId() >= 0))
      tytul = usuniety ? "Usunięty centralny wpis harmonogramu [" : "Centralny wpis harmonogramu [";
    else
      tytul = usuniety ? "Usunięty wpis harmonogramu [" : "Wpis harmonogramu [";
    auto id = [](TDmTRVHarmWpis* w) { return w->CzyNowy() ? AnsiString("-") : IntToStr(w->GetId()); };
    // The purchase number comes first, and a dash stands for an entry not saved yet: "[12 / -]"
    // has no saved sale entry.
    tytul += id(zakup) + " / " + id(sprzedaz) + "]";
  }
  if (ZaznaczoneTowary->GetCount() > 0) tytul += ", zaznaczono towarów: " + IntToStr(ZaznaczoneTowary->GetCount());
  SetCaption(tytul);
}

void TFmTRVFormularzHarmWpisu::ZapiszElement(bool bylNowy) {
  (void)bylNowy;
  // Must come before the saves, since it writes the order numbers into the entries that are saved
  // below.
  ZapiszKolejnoscTowarow();
  TDmTRVHarmWpis* zakup = GetWpisZakupu();
  TDmTRVHarmWpis* sprzedaz = GetWpisSprzedazy();
  // Remembered beforehand, because a successful save gives a new entry its number, and the handler
  // below could no longer tell which ones were new.
  const bool zakupNowy = zakup->CzyNowy(), sprzedazNowy = sprzedaz->CzyNowy();
  try {
    // A new purchase entry without goods isn't saved, so a pair with sale prices only leaves no
    // empty record. One saved earlier is written even when its goods are gone.
    if (!zakup->CzyNowy() || zakup->GetIloscTowarow() > 0) {
      if (!sprzedaz->CzyNowy()) zakup->SetDrugiHarmId(sprzedaz->GetId());
      zakup->Zapisz();
    }
    // The same rule for the sale side; the purchase entry saved above stays saved.
    if (sprzedaz->CzyNowy() && sprzedaz->GetIloscTowarow() == 0) return;
    // The purchase entry is saved first, so its number exists by now and can be stored in the sale
    // entry even when both were new.
    if (!zakup->CzyNowy()) sprzedaz->SetDrugiHarmId(zakup->GetId());
    sprzedaz->Zapisz();
  } catch (...) {
    // The inserts go back with the transaction: entries new before stay new,
    // so that the next save inserts them instead of updating missing rows.
    if (zakupNowy) zakup->Query->FieldByName("HarmId")->SetNull();
    if (sprzedazNowy) sprzedaz->Query->FieldByName("HarmId")->SetNull();
    // The error goes on to the caller; the handler only puts the entry numbers back.
    throw;
  }
}

// Reads the saved entries again and rebuilds the grid order from them. An entry that ZapiszElement
// skipped is still new and has nothing to read, so it keeps its data in memory.
void TFmTRVFormularzHarmWpisu::WczytajPoZapisie() {
  for (TDmTRVHarmWpis* w : {GetWpis(), DrugiWpis})
    if (w && !w->CzyNowy()) w->Wczytaj(w->GetId());
  UlozKolejnoscTowarow();
}
