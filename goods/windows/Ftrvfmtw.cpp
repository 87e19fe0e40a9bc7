/*
 * Builds the goods card window and decides which of its fields a user may change. The constructor
 * creates the controls first, then the helper lists and settings, and fills the combos from them;
 * the destructor frees those helpers and hands the prices back. Editability comes from the user's
 * numbered rights combined with the head office's locks and the locks stored on the item. The
 * category list is filtered by the item's assortment, and the name field shares its row with an
 * article panel that has three layouts. Moves of the focus or of a grid's row are posted as
 * messages, so they run after the event that asked for them.
 */
#include "goods/windows/Ftrvfmtw.h"

#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Cfgparam.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/classification/Dtrvlikt.h"
#include "goods/classification/Ftrvpars.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Utrvtktw.h"
#include "qx7tools/Velcont.h"
#include "documents/Utrvprof.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <algorithm>
#include <memory>
#include <tuple>
#include <string>

namespace {

// Red goes to the lowest byte, as in a Windows COLORREF: (255, 231, 231) gives 0xE7E7FF.
constexpr TColor RGBKolor(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
// Background of the name field when the item belongs to an article but its name does not follow
// from the article's name.
constexpr TColor KolorNazwyNiezgodnej = RGBKolor(255, 231, 231);

// A setting of the context as a number; 0 when it is missing.
int Ustawienie(TDmTRVWDWykazy* wykazy, int numer) {
  // The second argument false makes a missing setting come back as null, which the next line turns
  // into 0; a yes/no setting that is missing thus reads as off.
  TMCfgParam* p = wykazy->GetParam(numer, false);
  return p ? p->GetAsInteger() : 0;
}

}  // namespace

// ------------------------------------------------------------------ construction

TFmTRVFormularzTowaru::TFmTRVFormularzTowaru(TComponent* owner, TDmTRVTowar* towar)
    : TFmTRVFormularzElementu(owner, towar) {
  SetName("FmTRVFormularzTowaru");
  // The controls have to exist before anything else here, since the rest of the constructor sets
  // captions, fills combos and hides fields.
  UtworzKontrolki();
  UtworzPrzyciskiPaska();
  UtworzObrazkiPrzyciskow();
  PodlaczPrzyciski();

  ListaJednostek = UtworzListeUstawien(TListaUstawien::Jednostki, Wykazy);
  ListaKategorii = CreateDataModule<TDmTRVListaKategorii>(nullptr, Wykazy, false);
  ListaKodowWazonych = CreateDataModule<TDmTRVListaKodowWazonych>(nullptr, Wykazy, false);
  // A plain object without an owner, so the destructor deletes it; the data modules around it go
  // through FreeDataModule.
  StawkiVat = new TTRVStawkiVat();
  TowarPomocniczy = CreateDataModule<TDmTRVTowar>(nullptr, Wykazy);
  PanelParametrow = new TFmTRVParametry(this);
  Producent = CreateDataModule<TDmTRVKontrahent>(nullptr, Wykazy);

  // These settings are read once, at opening. A change made elsewhere while the card is open does
  // not reach it.
  DaneLogistyczne = Ustawienie(Wykazy, 41) != 0;
  CenyBrutto = Ustawienie(Wykazy, 0) != 0;
  WymuszanieCenyZak = Ustawienie(Wykazy, 22) != 0;
  WymuszanieMarzy = Ustawienie(Wykazy, 23) != 0;
  BlokadaSkrotu = Ustawienie(Wykazy, 34) != 0;
  BlokadaStawki = Ustawienie(Wykazy, 35) != 0;
  SprzedazUbytki = Ustawienie(Wykazy, 142) != 0;
  Artykuly = Ustawienie(Wykazy, 59) != 0;
  PoleKompletu = Ustawienie(Wykazy, 49);
  // Without central control this block is skipped and the two flags stay as they were.
  if (TTRVKontrolaCentralna* kc = Wykazy->KontrolaCentralna) {
    CentralaZarzadzaTowarami = kc->ZarzTowK;
    CentralaZarzadzaZrodlamiDostaw = kc->ZarzZrDostK;
  }

  // With all prices counted from the purchase price, the wholesale discount and the night
  // surcharge are shown as margins, so their labels change from the texts given in UtworzCeny.
  if (towar->WszystkieCenyOdCenyZak) {
    LblHurtRabat->SetCaption("Marża hurtowa:");
    LblHurtRabatEfektywny1->SetCaption("( rzeczywista:");
    LblNocNarzut->SetCaption("Marża nocna:");
    LblNocNarzutEfektywny1->SetCaption("( rzeczywista:");
  }

  if (BylNowy && !CentralaZarzadzaTowarami) {
    // A group of its own with all buttons allowed up makes the button a switch that stays down or
    // up. In the other branch group 0 makes it a plain push button.
    SbAsortMarza->SetAllowAllUp(true);
    SbAsortMarza->SetGroupIndex(1);
    SbAsortMarza->SetDown(towar->MarzeZAsortymentu);
    // The margins can be taken over only when an assortment is set; a negative id means none.
    if (towar->MarzeZAsortymentu && towar->GetAsId() >= 0) towar->UstawModyfikatoryZAsortymentu();
  } else {
    SbAsortMarza->SetAllowAllUp(false);
    SbAsortMarza->SetGroupIndex(0);
    SbAsortMarza->SetDown(false);
  }

  WypelnijJednostki();
  // Both values have to be noted before WypelnijKategorie: the filter it starts compares with
  // them, and it may reset the item's category to -1.
  KategoriaWczytana = towar->GetKatId();
  AsortymentWczytany = towar->GetAsId();
  WypelnijKategorie();
  ListaKodowWazonych->Odswiez();

  StawkiVat->Wczytaj(Wykazy->Baza);
  // Added before the combo is filled, so the item's own rate can be shown even if the table no
  // longer has it.
  if (towar->CzyJestStawka()) StawkiVat->Dodaj(towar->GetStawka());
  for (int i = 0; i < StawkiVat->GetIlosc(); ++i)
    CbStawka->GetItems()->Add(StawkaVatNaTekst(StawkiVat->GetStawka(i), true));

  // A new item is not asked about, as it has no stored id to look for.
  WyslanyNaKasy = !BylNowy && CzyTowarWyslanyNaKasy(Wykazy->Baza, towar->GetId());

  // The position in the combo equals the storage mode, 0 to 2.
  for (int tryb = 0; tryb <= 2; ++tryb) CbSkladowanie->GetItems()->Add(NazwaSkladowania(tryb));

  // A null list means that batch profiles do not apply, and the label and the combo are then
  // hidden.
  ProfilePrtMag = UtworzListeProfiliPrtMag(Wykazy);
  LblObslugaPartii->SetVisible(ProfilePrtMag != nullptr);
  CbObslugaPartii->SetVisible(ProfilePrtMag != nullptr);
  if (ProfilePrtMag)
    for (int i = 0; i < ProfilePrtMag->GetCount(); ++i)
      CbObslugaPartii->GetItems()->Add(static_cast<TTRVProfilPrtMag*>(ProfilePrtMag->Get(i))->Nazwa);

  PanelParametrow->SetParent(PanParametry);
  PanelParametrow->SetAlign(alClient);
  PanelParametrow->Show();

  // Fills the two attribute sets that CzyPoleEdytowalne consults for goods in a shop.
  ZbioryAtrybutowReplikacji(Wykazy, AtrybutyZBlokada, AtrybutyZawsze);
  int nrSklepu = 0, iloscSklepow = 0;
  SklepSieci = Wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false);

  CenaPoprawiona = false;
  TTRVStanTekstowKarty stan;
  stan.WczytajUstawienia(Wykazy);
  // The opening prices are taken into the state before the text object gets it.
  stan.ZapamietajCenyPrzyOtwarciu(towar);
  Teksty = new TTRVTekstyKartyTowaru(towar, stan);

  if (BylNowy) {
    const bool p12 = Prawo(12), p78 = Prawo(78);
    const bool prasa = towar->GetTypTowaru() == 0 && towar->GetRodzajTowaru() == 1;
    // Right 12 covers ordinary goods and right 78 covers press. A user with only one of them
    // starts with a kind that he may choose: 12 alone turns preset press into kind 0, 78 alone
    // turns anything else into press.
    if (p12 && !p78 && prasa) {
      towar->SetRodzajTowaru(0);
    } else if (p78 && !p12 && !prasa) {
      towar->SetTypTowaru(0);
      towar->SetRodzajTowaru(1);
    }
  }
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TFmTRVFormularzTowaru::~TFmTRVFormularzTowaru() {
  ZwolnijListeProfiliPrtMag(ProfilePrtMag);
  ProfilePrtMag = nullptr;
  FreeDataModule(ListaKontrahentow);
  ListaKontrahentow = nullptr;
  FreeDataModule(Producent);
  Producent = nullptr;
  // The form is the panel's owner and would free it later anyway; deleting it here takes it off
  // the form's list, so it is not freed twice.
  delete PanelParametrow;
  PanelParametrow = nullptr;
  FreeDataModule(TowarPomocniczy);
  TowarPomocniczy = nullptr;
  delete StawkiVat;
  StawkiVat = nullptr;
  delete Teksty;
  Teksty = nullptr;
  FreeDataModule(ListaKodowWazonych);
  ListaKodowWazonych = nullptr;
  FreeDataModule(ListaKategorii);
  ListaKategorii = nullptr;
  FreeDataModule(ListaJednostek);
  ListaJednostek = nullptr;
  FreeDataModule(ListaAsortymentow);
  ListaAsortymentow = nullptr;
  FreeDataModule(ListaTowarow);
  ListaTowarow = nullptr;
  // The owner gets the element with its current prices back.
  try {
    // An exception that leaves a destructor ends the program, so any error in handing the prices
    // back is swallowed.
    OddajCeny(false);
  } catch (...) {
  }
}

// The cast is unchecked. It holds because the constructor accepts nothing but a TDmTRVTowar as the
// element.
TDmTRVTowar* TFmTRVFormularzTowaru::GetTowar() const { return static_cast<TDmTRVTowar*>(Element); }

// ------------------------------------------------------------------ controls

namespace {

// Shared helper of the Utworz methods. The form owns every control made here, so none of them is
// deleted by hand; rodzic only decides where the control is shown.
struct TBudowniczy {
  TFmTRVFormularzTowaru* f;

  TLabel* Etykieta(TWinControl* rodzic, const char* nazwa, const char* napis, int x, int y) {
    auto* l = new TLabel(f);
    l->SetName(nazwa);
    l->SetParent(rodzic);
    l->SetAutoSize(true);
    l->SetTransparent(true);
    l->SetCaption(napis);
    l->SetLeft(x);
    // Lowers the text by three pixels, so a label given the same y as a 23 pixel high field lines
    // up with its text.
    l->SetTop(y + 3);
    return l;
  }
  TEdit* Pole(TWinControl* rodzic, const char* nazwa, int x, int y, int w) {
    return NowePoleOkna(f, rodzic, nazwa, x, y, w);
  }
  TMEditor* Liczba(TWinControl* rodzic, const char* nazwa, int x, int y, int w) {
    auto* e = new TMEditor(f);
    e->SetName(nazwa);
    e->SetParent(rodzic);
    e->SetBounds(x, y, w, 23);
    e->SetAlignment(maRightBottom);
    PodlaczTekstyEdytora(f, e);
    return e;
  }
  TTRVComboBox* Lista(TWinControl* rodzic, const char* nazwa, int x, int y, int w,
                      std::initializer_list<const char*> pozycje = {}) {
    TTRVComboBox* c = NowaListaOkna(f, rodzic, nazwa, x, y, w);
    // The user can pick from the list but not type, so the value is always one of the items or
    // nothing.
    c->SetStyle(csDropDownList);
    for (const char* p : pozycje) c->GetItems()->Add(p);
    return c;
  }
  TCheckBox* Pstryczek(TWinControl* rodzic, const char* nazwa, const char* napis, int x, int y, int w,
                       bool poLewej) {
    auto* c = new TCheckBox(f);
    c->SetName(nazwa);
    c->SetParent(rodzic);
    c->SetCaption(napis);
    c->SetBounds(x, y, w, 23);
    if (poLewej) c->SetAlignment(taLeftJustify);
    // Captures a copy of the form pointer. The builder is a local object that is gone by the time
    // of the click, so capturing this would leave a dangling pointer.
    c->OnClick = [f = f](TObject* s) { f->ZmianaKontrolki(s); };
    return c;
  }
  TSpeedButton* Przycisk(TWinControl* rodzic, const char* nazwa, const char* napis, const char* podpowiedz, int x,
                         int y, int w) {
    auto* b = new TSpeedButton(f);
    b->SetName(nazwa);
    b->SetParent(rodzic);
    b->SetCaption(napis);
    b->SetBounds(x, y, w, 23);
    // An empty hint leaves the button without one; the pointer itself must not be null.
    if (*podpowiedz) {
      b->SetHint(podpowiedz);
      b->SetShowHint(true);
    }
    return b;
  }
  TPanel* Panel(TWinControl* rodzic, const char* nazwa) {
    auto* p = new TPanel(f);
    p->SetName(nazwa);
    p->SetParent(rodzic);
    p->SetBevelOuter(bvNone);
    // A VCL panel takes its name as its caption, so the text is cleared after the name has been
    // set.
    p->SetCaption("");
    p->SetParentColor(true);
    return p;
  }
  TMemo* Notatka(TWinControl* rodzic, const char* nazwa, int x, int y, int w, int h) {
    auto* m = new TMemo(f);
    m->SetName(nazwa);
    m->SetParent(rodzic);
    m->SetBounds(x, y, w, h);
    m->SetScrollBars(ssVertical);
    ZmianaPrzyWyjsciu(f, m);
    return m;
  }
  TTabSheet* Strona(const char* nazwa, const char* napis) { return NowaZakladka(f, f->PgCtrl, nazwa, napis); }
  // A grid with its header in a panel.
  void Siatka(TPanel* panel, TMHeader*& naglowek, TMTextGrid*& siatka, const char* nazwaHd, const char* nazwaGr,
              std::initializer_list<std::pair<const char*, int>> kolumny) {
    naglowek = NowyNaglowek(f, panel, nazwaHd, alTop);
    // The columns are added before the grid receives the header, so it starts with the full set.
    for (const auto& [tytul, szerokosc] : kolumny) {
      TMSection* s = naglowek->GetSections()->Add();
      s->SetTitle(tytul);
      s->SetTitleAlignment(maCenter);
      s->SetAllowClick(false);
      s->SetSize(szerokosc);
    }
    siatka = NowaSiatka<TMTextGrid>(f, panel, nazwaGr, alClient);
    siatka->SetHeader(naglowek);
    siatka->SetStyle(mgsRowSelect);
    // Starts without rows; the one-row default of a fresh grid would otherwise look like data.
    siatka->SetRows(0);
    siatka->OnExit = [f = f](TObject* s) { f->ZmianaKontrolki(s); };
  }
};

}  // namespace

void TFmTRVFormularzTowaru::UtworzKontrolki() {
  SetClientWidth(760);
  // The height of the status bar is added here and taken off again for the pages, so they get 560
  // - 228 - 4 = 328 pixels whatever its height.
  SetClientHeight(560 + StatBar->GetHeight());
  SetBorderStyle(bsSingle);
  UtworzNaglowek();

  PgCtrl = new TPageControl(this);
  PgCtrl->SetName("PgCtrl");
  PgCtrl->SetParent(this);
  PgCtrl->SetBounds(6, 228, GetClientWidth() - 12, GetClientHeight() - 228 - StatBar->GetHeight() - 4);
  PgCtrl->OnChange = [this](TObject* s) { PgCtrlChange(s); };
  ImLTabs = new TImageList(this);
  ImLTabs->SetName("ImLTabs");
  ImLPrzyciski = new TImageList(this);
  ImLPrzyciski->SetName("ImLPrzyciski");
  // Strona puts each page on PgCtrl, so the page control has to exist before the first page is
  // asked for.
  TBudowniczy b{this};
  TsCeny = b.Strona("TsCeny", "Ceny sp.");
  TsCenyEmp = b.Strona("TsCenyEmp", "Ceny sp.");
  TsParametry = b.Strona("TsParametry", "Parametry");
  TsOpisDodatkowy = b.Strona("TsOpisDodatkowy", "Opis dod.");
  TsStany = b.Strona("TsStany", "Stan w mag.");
  TsDodKody = b.Strona("TsDodKody", "Kody dod.");
  TsDostawcy = b.Strona("TsDostawcy", "Dostawcy");
  TsGastro = b.Strona("TsGastro", "Gastronomia");
  PgCtrl->SetActivePage(TsCeny);
  UtworzCeny();
  UtworzCenyEmp();
  UtworzParametry();
  UtworzOpisDodatkowy();
  UtworzSiatki();

  TimerCzytnika = new TTimer(this);
  TimerCzytnika->SetName("TimerCzytnika");
  // Off until FormShow, so the timer does not fire at a window that is still being built.
  TimerCzytnika->SetEnabled(false);
  TimerCzytnika->SetInterval(500);
  TimerCzytnika->OnTimer = [this](TObject* s) { TimerCzytnikaTimer(s); };
}

void TFmTRVFormularzTowaru::UtworzNaglowek() {
  TBudowniczy b{this};
  Image->SetAutoSize(false);
  Image->SetBounds(8, 8, 97, 97);

  constexpr int xL = 104, xLP = 262, wLP = 196, xP = 470, xPP = 560;
  // With the client width of 760 set in UtworzKontrolki this is 760 - 560 - 8 = 192, so the right
  // column ends eight pixels before the edge.
  const int wPP = GetClientWidth() - xPP - 8;
  LblNazwa = b.Etykieta(this, "LblNazwa", "Nazwa:", xL, 8);
  PanOpis = b.Panel(this, "PanOpis");
  PanOpis->SetBounds(xLP - 90, 8, GetClientWidth() - (xLP - 90) - 8, 23);
  PanArtykul = b.Panel(PanOpis, "PanArtykul");
  PanArtykul->SetBounds(0, 0, 200, 23);
  EdArtykul = b.Pole(PanArtykul, "EdArtykul", 0, 0, 150);
  EdArtykul->SetReadOnly(true);
  EdArtykul->SetTabStop(false);
  EdArtykul->SetHint("Artykuł grupujący kilka towarów/rozmiarów");
  EdArtykul->SetShowHint(true);
  SbArtykul = b.Przycisk(PanArtykul, "SbArtykul", "...", "Wybierz artykuł grupujący rozmiary", 150, 0, 23);
  SbPokazArtykul = b.Przycisk(PanArtykul, "SbPokazArtykul", "A", "Artykuł i jego rozmiary", 173, 0, 23);
  SplitNazwa = new TSplitter(this);
  SplitNazwa->SetName("SplitNazwa");
  SplitNazwa->SetParent(PanOpis);
  SplitNazwa->SetAlign(alLeft);
  // Controls aligned left are ordered by their left edge, so starting at 200, where the article
  // panel ends, puts the splitter on its right.
  SplitNazwa->SetBounds(200, 0, 4, 23);
  SplitNazwa->SetMinSize(60);
  SplitNazwa->SetResizeControl(PanArtykul);
  PanNazwa = b.Panel(PanOpis, "PanNazwa");
  PanNazwa->SetBounds(204, 0, PanOpis->GetWidth() - 204, 23);
  // The splitter between the article and the name resizes the article's panel.
  PanArtykul->SetAlign(alLeft);
  // Takes whatever the article panel and the splitter leave, so the name grows when the article
  // shrinks.
  PanNazwa->SetAlign(alClient);
  SbPokazArtykul->SetAlign(alRight);
  SbArtykul->SetAlign(alRight);
  EdArtykul->SetAlign(alClient);
  EdNazwa = b.Pole(PanNazwa, "EdNazwa", 0, 0, PanNazwa->GetWidth());
  EdNazwa->SetAlign(alClient);
  LblNazwa->SetFocusControl(EdNazwa);

  // The rows follow at 28 pixels: 36, 64, 92, 120, 148, 176 and 204. The last is the locks panel,
  // 24 high, which ends at 228, where the page control begins.
  int y = 36;
  LblSkrot = b.Etykieta(this, "LblSkrot", "Skrót (nazwa na kasach):", xL, y);
  EdSkrot = b.Pole(this, "EdSkrot", xLP, y, wLP);
  LblKodGlowny = b.Etykieta(this, "LblKodGlowny", "Kod:", xP, y);
  EdKodGlowny = b.Pole(this, "EdKodGlowny", xPP, y, wPP);
  y += 28;
  LblAsortyment = b.Etykieta(this, "LblAsortyment", "Asortyment:", xL, y);
  EdAsortyment = b.Pole(this, "EdAsortyment", xLP, y, wLP - 24);
  EdAsortyment->SetReadOnly(true);
  SbAsortyment = b.Przycisk(this, "SbAsortyment", "...", "Wybór asortymentu", xLP + wLP - 23, y, 23);
  LblTypTowaru = b.Etykieta(this, "LblTypTowaru", "Status:", xP, y);
  // The order of these texts is the status number used by TypNaStatus and StatusNaTyp: 0 to 5 are
  // kinds of goods, 6 to 8 are types 1 to 3. Moving an entry would change the meaning of a stored
  // choice.
  CbTypTowaru = b.Lista(this, "CbTypTowaru", xPP, y, wPP,
                        {"towar - zwykły", "towar - prasa", "towar - paliwo", "towar - karton", "towar - winieta",
                         "towar - zestaw", "opakowanie", "usługa", "prepaid"});
  CbTypTowaru->OnIsItemGrayed = [this](TTRVComboBox* s, int i, bool& g) { CbTypTowaruIsItemGrayed(s, i, g); };
  y += 28;
  LblJM = b.Etykieta(this, "LblJM", "Jednostka miary:", xL, y);
  CbJM = b.Lista(this, "CbJM", xLP, y, wLP - 24);
  SbNowaJM = b.Przycisk(this, "SbNowaJM", "+", "Utwórz nową jednostkę miary", xLP + wLP - 23, y, 23);
  LblStawka = b.Etykieta(this, "LblStawka", "Stawka VAT:", xP, y);
  CbStawka = b.Lista(this, "CbStawka", xPP, y, 90);
  y += 28;
  LblIndeks1 = b.Etykieta(this, "LblIndeks1", "Sww:", xL, y);
  EdIndeks1 = b.Pole(this, "EdIndeks1", xLP, y, wLP);
  LblIndeks2 = b.Etykieta(this, "LblIndeks2", "PKWiU:", xP, y);
  EdIndeks2 = b.Pole(this, "EdIndeks2", xPP, y, wPP);
  y += 28;
  LblCenaEw1 = b.Etykieta(this, "LblCenaEw1", "Cena ewidencyjna:", 8, y);
  LblCenaEw1->OnClick = [this](TObject* s) { LblCenaEw1Click(s); };
  MEdCenaEw = b.Liczba(this, "MEdCenaEw", xLP, y, 100);
  LblCenaEw2 = b.Etykieta(this, "LblCenaEw2", "netto", xLP + 106, y);
  LblCKU = b.Etykieta(this, "LblCKU", "CKU:", xP, y);
  EdCKU = b.Pole(this, "EdCKU", xPP, y, wPP - 24);
  SbCKU = b.Przycisk(this, "SbCKU", "...", "Nadaj kod domyślny", xPP + wPP - 23, y, 23);
  y += 28;
  LblKategoria = b.Etykieta(this, "LblKategoria", "Kategoria:", 8, y);
  CbKategoria = b.Lista(this, "CbKategoria", xLP, y, wLP - 24);
  SbNowaKategoria = b.Przycisk(this, "SbNowaKategoria", "+", "Utwórz nową kategorię", xLP + wLP - 23, y, 23);
  SbZdjecie = b.Przycisk(this, "SbZdjecie", "Ctrl+F11", "Powiększ zdjęcie / wybór pliku", xP, y, 80);
  LblZdjecie = b.Etykieta(this, "LblZdjecie", "", xPP, y);
  y += 28;
  PanBlokady = b.Panel(this, "PanBlokady");
  PanBlokady->SetBounds(8, y, GetClientWidth() - 16, 24);
  LblBlokady = b.Etykieta(PanBlokady, "LblBlokady", "blokady z centrali:", 0, 0);
  CbBlokDostawcow = b.Pstryczek(PanBlokady, "CbBlokDostawcow", "dostawców", 254, 0, 110, false);
  CbBlokCenyZak = b.Pstryczek(PanBlokady, "CbBlokCenyZak", "c. zak.", 370, 0, 90, false);
  CbBlokCenSp = b.Pstryczek(PanBlokady, "CbBlokCenSp", "c. sp.", 466, 0, 90, false);
  CbBlokZmian = b.Pstryczek(PanBlokady, "CbBlokZmian", "innych zm.", 562, 0, 110, false);
}

void TFmTRVFormularzTowaru::UtworzCeny() {
  TBudowniczy b{this};
  TTabSheet* t = TsCeny;
  constexpr int xE = 160, xN1 = 164, xN2 = 264, wC = 94;
  LblCenySp = b.Etykieta(t, "LblCenySp", "Ceny sprzedaży", 8, 2);
  LblCenySp1 = b.Etykieta(t, "LblCenySp1", "netto:", xN1, 2);
  LblCenySp2 = b.Etykieta(t, "LblCenySp2", "brutto:", xN2, 2);
  (void)xE;
  int y = 24;
  // Adds a row with a net and, when e2 is given, a gross field, then moves y down. The members are
  // passed by reference, so the new controls land in the form's own pointers.
  auto wiersz = [&](TLabel*& lbl, const char* nl, const char* napis, TMEditor*& e1, const char* n1, TMEditor** e2,
                    const char* n2) {
    lbl = b.Etykieta(t, nl, napis, 8, y);
    e1 = b.Liczba(t, n1, xN1, y, wC);
    if (e2) *e2 = b.Liczba(t, n2, xN2, y, wC);
    y += 26;
  };
  // A row with the value to enter and, in brackets, the effective one. The second is skipped by
  // the Tab key, as it only reports a result.
  auto modyfikator = [&](TLabel*& lbl, const char* nl, const char* napis, TMEditor*& e, const char* ne,
                         TLabel*& l1, const char* nl1, const char* n1, TMEditor*& ef, const char* nef, TLabel*& l2,
                         const char* nl2) {
    lbl = b.Etykieta(t, nl, napis, 8, y);
    e = b.Liczba(t, ne, xN1, y, 70);
    l1 = b.Etykieta(t, nl1, n1, xN1 + 76, y);
    ef = b.Liczba(t, nef, xN2 + 70, y, 64);
    ef->SetTabStop(false);
    l2 = b.Etykieta(t, nl2, ")", xN2 + 138, y);
    y += 26;
  };
  wiersz(LblCenaDet, "LblCenaDet", "Cena de&taliczna:", MEdCenaDet, "MEdCenaDet", &MEdCenaDet2, "MEdCenaDet2");
  modyfikator(LblMarza, "LblMarza", "Marża:", MEdMarza, "MEdMarza", LblMarzaEfektywna1, "LblMarzaEfektywna1",
              "( rzeczywista:", MEdMarzaEfektywna, "MEdMarzaEfektywna", LblMarzaEfektywna2, "LblMarzaEfektywna2");
  wiersz(LblCenaHurt, "LblCenaHurt", "Cena hurtowa:", MEdCenaHurt, "MEdCenaHurt", &MEdCenaHurt2, "MEdCenaHurt2");
  modyfikator(LblHurtRabat, "LblHurtRabat", "Rabat hurtowy:", MEdHurtRabat, "MEdHurtRabat", LblHurtRabatEfektywny1,
              "LblHurtRabatEfektywny1", "( rzeczywisty:", MEdHurtRabatEfektywny, "MEdHurtRabatEfektywny",
              LblHurtRabatEfektywny2, "LblHurtRabatEfektywny2");
  wiersz(LblCenaDod, "LblCenaDod", "Cena dodatkowa:", MEdCenaDod, "MEdCenaDod", &MEdCenaDod2, "MEdCenaDod2");
  wiersz(LblCenaNoc, "LblCenaNoc", "Cena nocna:", MEdCenaNoc, "MEdCenaNoc", &MEdCenaNoc2, "MEdCenaNoc2");
  modyfikator(LblNocNarzut, "LblNocNarzut", "Narzut nocny:", MEdNocNarzut, "MEdNocNarzut", LblNocNarzutEfektywny1,
              "LblNocNarzutEfektywny1", "( rzeczywisty:", MEdNocNarzutEfektywny, "MEdNocNarzutEfektywny",
              LblNocNarzutEfektywny2, "LblNocNarzutEfektywny2");
  wiersz(LblMinCenaSprzed, "LblMinCenaSprzed", "Min. cena sprzedaży:", MEdMinCenaSprzed, "MEdMinCenaSprzed",
         &MEdMinCenaSprzed2, "MEdMinCenaSprzed2");
  // Null for the second field: a quantity has no gross counterpart.
  wiersz(LblIloscOgolem, "LblIloscOgolem", "Ilość ogółem:", MEdIloscOgolem, "MEdIloscOgolem", nullptr, "");
  MEdIloscOgolem->SetTabStop(false);
  // Shown only: what is typed there could not be stored.
  for (TMEditor* e : {MEdCenaDet2, MEdCenaHurt2, MEdCenaDod2, MEdCenaNoc2, MEdMinCenaSprzed, MEdMinCenaSprzed2,
                      MEdMarzaEfektywna, MEdHurtRabatEfektywny, MEdNocNarzutEfektywny, MEdIloscOgolem})
    e->SetReadOnly(true);

  // The price set switch.
  ShKtoreCeny = new TShape(this);
  ShKtoreCeny->SetName("ShKtoreCeny");
  ShKtoreCeny->SetParent(t);
  ShKtoreCeny->SetBounds(4, y + 2, 400, 30);
  ShKtoreCeny->GetPen()->SetStyle(psClear);
  LblKtoreCeny = b.Etykieta(t, "LblKtoreCeny", "Pokaż tutaj ceny", 10, y + 6);
  SbCenyZwykle = b.Przycisk(t, "SbCenyZwykle", "ZWYKŁE", "", 128, y + 5, 92);
  SbCenyPromocyjne = b.Przycisk(t, "SbCenyPromocyjne", "PROMOCYJNE", "", 222, y + 5, 110);
  for (TSpeedButton* s : {SbCenyZwykle, SbCenyPromocyjne}) {
    // In one group pressing either button releases the other. The number 2 keeps the pair apart
    // from SbAsortMarza, which can be in group 1 on the same page.
    s->SetGroupIndex(2);
    s->OnClick = [this](TObject* sender) { SbKtoreCenyClick(sender); };
  }
  LblSkrotKtoreCeny = b.Etykieta(t, "LblSkrotKtoreCeny", "F12", 340, y + 6);

  // The right column.
  constexpr int xL = 424, xP = 578;
  // Starts again at the top for the right column, where the rows are 27 pixels apart.
  y = 4;
  LblCenaOtwarta = b.Etykieta(t, "LblCenaOtwarta", "Przy sprzedaży:", xL, y);
  CbCenaOtwarta = b.Lista(t, "CbCenaOtwarta", xP, y, 150, {"cena zamknięta", "cena otwarta", "tylko rabat z karty"});
  y += 27;
  CbWysylacNaKasy = b.Pstryczek(t, "CbWysylacNaKasy", "Wysyłać na urządzenia:", xL, y, 190, true);
  y += 27;
  LblRabatKasowy = b.Etykieta(t, "LblRabatKasowy", "Dod. rabat na kasach:", xL, y);
  MEdRabatKasowy = b.Liczba(t, "MEdRabatKasowy", xP, y, 70);
  y += 27;
  LblMinRb = b.Etykieta(t, "LblMinRb", "Rabat \"z ręki\" (Ventro 7):", xL, y);
  MEdMinRb = b.Liczba(t, "MEdMinRb", xP, y, 70);
  LblMaxRb = b.Etykieta(t, "LblMaxRb", "-", xP + 75, y);
  MEdMaxRb = b.Liczba(t, "MEdMaxRb", xP + 85, y, 70);
  y += 27;
  CbAkcyzowy = b.Pstryczek(t, "CbAkcyzowy", "Towar akcyzowy:", xL, y, 190, true);
  y += 27;
  LblPrzeznaczenie = b.Etykieta(t, "LblPrzeznaczenie", "Przezn.:", xL, y);
  CbPrzeznaczenieUE = b.Pstryczek(t, "CbPrzeznaczenieUE", "UE", xP, y, 60, false);
  CbPrzeznaczenieNonUE = b.Pstryczek(t, "CbPrzeznaczenieNonUE", "poza UE", xP + 64, y, 100, false);
  y += 27;
  CbUkrycNaKasie = b.Pstryczek(t, "CbUkrycNaKasie", "Ukryj na Ventro:", xL, y, 190, true);
  y += 27;
  LblAsortMarza = b.Etykieta(t, "LblAsortMarza", "Marże z asortymentu:", xL, y);
  SbAsortMarza = b.Przycisk(t, "SbAsortMarza", "Ctrl+F5", "", xP, y, 80);
  y += 27;
  LblDostawy = b.Etykieta(t, "LblDostawy", "Historia dostaw:", xL, y);
  SbDostawy = b.Przycisk(t, "SbDostawy", "Ctrl+F6", "", xP, y, 80);
  y += 27;
  LblHZC = b.Etykieta(t, "LblHZC", "Harmonogram zmian cen:", xL, y);
  SbHZC = b.Przycisk(t, "SbHZC", "Ctrl+F12", "", xP, y, 80);
}

// Lays out the second price page. It has fields of its own, with lower and upper limits beside the
// current price, and shares no control with TsCeny.
void TFmTRVFormularzTowaru::UtworzCenyEmp() {
  TBudowniczy b{this};
  TTabSheet* t = TsCenyEmp;
  constexpr int xN1 = 164, xN2 = 264, wC = 94;
  LblEmpCenySp = b.Etykieta(t, "LblEmpCenySp", "Cena sprzedaży", 8, 2);
  LblEmpNetto = b.Etykieta(t, "LblEmpNetto", "netto:", xN1, 2);
  LblEmpBrutto = b.Etykieta(t, "LblEmpBrutto", "brutto:", xN2, 2);
  int y = 24;
  LblEmpMarza = b.Etykieta(t, "LblEmpMarza", "Marża:", 8, y);
  MEdEmpMarza = b.Liczba(t, "MEdEmpMarza", xN1, y, 70);
  LblEmpMarzaEfektywna1 = b.Etykieta(t, "LblEmpMarzaEfektywna1", "( rzeczywista:", xN1 + 76, y);
  MEdEmpMarzaEfektywna = b.Liczba(t, "MEdEmpMarzaEfektywna", xN2 + 70, y, 64);
  LblEmpMarzaEfektywna2 = b.Etykieta(t, "LblEmpMarzaEfektywna2", ")", xN2 + 138, y);
  y += 26;
  LblEmpMarzaMin = b.Etykieta(t, "LblEmpMarzaMin", "Marża min.:", 8, y);
  MEdEmpMarzaMin = b.Liczba(t, "MEdEmpMarzaMin", xN1, y, 70);
  y += 26;
  LblEmpMarzaMax = b.Etykieta(t, "LblEmpMarzaMax", "Marża max.:", 8, y);
  MEdEmpMarzaMax = b.Liczba(t, "MEdEmpMarzaMax", xN1, y, 70);
  y += 26;
  // One row of net and gross for the same price, written through the references into the form's
  // members; each call moves y by 26.
  auto para = [&](TLabel*& l, const char* nl, const char* napis, TMEditor*& n, const char* nn, TMEditor*& br,
                  const char* nb) {
    l = b.Etykieta(t, nl, napis, 8, y);
    n = b.Liczba(t, nn, xN1, y, wC);
    br = b.Liczba(t, nb, xN2, y, wC);
    y += 26;
  };
  para(LblEmpMinCenaSp, "LblEmpMinCenaSp", "Minimalna:", MEdEmpCenaMinNetto, "MEdEmpCenaMinNetto",
       MEdEmpCenaMinBrutto, "MEdEmpCenaMinBrutto");
  para(LblEmpMaxCenaSp, "LblEmpMaxCenaSp", "Maksymalna:", MEdEmpCenaMaxNetto, "MEdEmpCenaMaxNetto",
       MEdEmpCenaMaxBrutto, "MEdEmpCenaMaxBrutto");
  para(LblEmpCenaSp, "LblEmpCenaSp", "Aktualna:", MEdEmpCenaSpNetto, "MEdEmpCenaSpNetto", MEdEmpCenaSpBrutto,
       "MEdEmpCenaSpBrutto");
  para(LblEmpCenaPoProm, "LblEmpCenaPoProm", "Po zakończ. promocji:", MEdEmpCenaPoPromNetto,
       "MEdEmpCenaPoPromNetto", MEdEmpCenaPoPromBrutto, "MEdEmpCenaPoPromBrutto");
  LblEmpIloscOgolem = b.Etykieta(t, "LblEmpIloscOgolem", "Ilość ogółem:", 8, y);
  MEdEmpIloscOgolem = b.Liczba(t, "MEdEmpIloscOgolem", xN1, y, wC);
  y += 26;
  LblEmpStatusZak = b.Etykieta(t, "LblEmpStatusZak", "Status dla zakupów i zamówień:", 8, y);
  CbEmpStatusZak = b.Lista(t, "CbEmpStatusZak", 230, y, 130, {"ZABRONIONY", "DOZWOLONY", "OBOWIĄZKOWY"});
  LblEmpStatusTow = b.Etykieta(t, "LblEmpStatusTow", "", 8, y + 26);
  // Starts empty and hidden, so it takes no visible place until a text is given.
  LblEmpStatusTow->SetVisible(false);

  constexpr int xL = 424, xP = 578;
  y = 4;
  LblEmpCenaOtwarta = b.Etykieta(t, "LblEmpCenaOtwarta", "Przy sprzedaży:", xL, y);
  CbEmpCenaOtwarta =
      b.Lista(t, "CbEmpCenaOtwarta", xP, y, 150, {"cena zamknięta", "cena otwarta", "tylko rabat z karty"});
  y += 27;
  CbEmpWysylacNaKasy = b.Pstryczek(t, "CbEmpWysylacNaKasy", "Wysyłać na urządzenia:", xL, y, 190, true);
  y += 27;
  LblEmpRabatKasowy = b.Etykieta(t, "LblEmpRabatKasowy", "Dod. rabat na kasach:", xL, y);
  MEdEmpRabatKasowy = b.Liczba(t, "MEdEmpRabatKasowy", xP, y, 70);
  y += 27;
  LblEmpDostawy = b.Etykieta(t, "LblEmpDostawy", "Historia dostaw:", xL, y);
  SbEmpDostawy = b.Przycisk(t, "SbEmpDostawy", "Ctrl+F6", "", xP, y, 80);
  y += 27;
  LblEmpHZC = b.Etykieta(t, "LblEmpHZC", "Harmonogram zmian cen:", xL, y);
  SbEmpHZC = b.Przycisk(t, "SbEmpHZC", "Ctrl+F12", "", xP, y, 80);
}

// Divides the page into three panels beside each other: logistics at 0 to 250, parameters at 258
// to 558 and costs at 564 to 734, with a vertical line in each gap.
void TFmTRVFormularzTowaru::UtworzParametry() {
  TBudowniczy b{this};
  TTabSheet* t = TsParametry;
  PanLogistyczne = b.Panel(t, "PanLogistyczne");
  PanLogistyczne->SetBounds(0, 0, 250, 300);
  LblLogistyczne = b.Etykieta(PanLogistyczne, "LblLogistyczne", "Informacje logistyczne:", 8, 2);
  int y = 26;
  auto wiersz = [&](TLabel*& l, const char* nl, const char* napis, TMEditor*& e, const char* ne) {
    l = b.Etykieta(PanLogistyczne, nl, napis, 8, y);
    e = b.Liczba(PanLogistyczne, ne, 150, y, 90);
    y += 27;
  };
  wiersz(LblWaga, "LblWaga", "Waga [kg]:", MEdWaga, "MEdWaga");
  wiersz(LblSzerokosc, "LblSzerokosc", "Szerokość [m]:", MEdSzerokosc, "MEdSzerokosc");
  wiersz(LblWysokosc, "LblWysokosc", "Wysokość [m]:", MEdWysokosc, "MEdWysokosc");
  wiersz(LblGlebokosc, "LblGlebokosc", "Głębokość [m]:", MEdGlebokosc, "MEdGlebokosc");
  LblSkladowanie = b.Etykieta(PanLogistyczne, "LblSkladowanie", "Składowanie:", 8, y);
  CbSkladowanie = b.Lista(PanLogistyczne, "CbSkladowanie", 150, y, 90);
  y += 27;
  LblIleNaPalecie = b.Etykieta(PanLogistyczne, "LblIleNaPalecie", "Ile na palecie / warstwie:", 8, y);
  // The caption of this row is long, so its field goes 24 pixels lower instead of beside it.
  y += 24;
  MEdIleNaPalecie = b.Liczba(PanLogistyczne, "MEdIleNaPalecie", 150, y, 90);

  BvParametry = new TBevel(this);
  BvParametry->SetName("BvParametry");
  BvParametry->SetParent(t);
  BvParametry->SetShape(bsLeftLine);
  BvParametry->SetBounds(252, 4, 4, 290);

  PanParametryzacja = b.Panel(t, "PanParametryzacja");
  PanParametryzacja->SetBounds(258, 0, 300, 300);
  LblParametry = b.Etykieta(PanParametryzacja, "LblParametry", "Lista parametrów zgodna z wybraną kategorią:", 4, 2);
  // Stays empty here; the constructor later puts PanelParametrow into it and lets it fill the
  // whole area.
  PanParametry = b.Panel(PanParametryzacja, "PanParametry");
  PanParametry->SetBounds(4, 26, 292, 270);

  BKoszty = new TBevel(this);
  BKoszty->SetName("BKoszty");
  BKoszty->SetParent(t);
  BKoszty->SetShape(bsLeftLine);
  BKoszty->SetBounds(560, 4, 4, 290);
  PanKoszty = b.Panel(t, "PanKoszty");
  PanKoszty->SetBounds(564, 0, 170, 300);
  LblKoszty = b.Etykieta(PanKoszty, "LblKoszty", "Koszty:", 4, 2);
  y = 26;
  // The cost panel is narrow, so each field sits under its label: 22 pixels to the field and 30 to
  // the next label.
  auto koszt = [&](TLabel*& l, const char* nl, const char* napis, TMEditor*& e, const char* ne) {
    l = b.Etykieta(PanKoszty, nl, napis, 4, y);
    y += 22;
    e = b.Liczba(PanKoszty, ne, 4, y, 100);
    y += 30;
  };
  koszt(LblKosztTransportu, "LblKosztTransportu", "Transportu:", MEdKosztTransportu, "MEdKosztTransportu");
  koszt(LblKosztPrzechowywania, "LblKosztPrzechowywania", "Przechowywania:", MEdKosztPrzechowywania,
        "MEdKosztPrzechowywania");
  koszt(LblKosztyInne, "LblKosztyInne", "Inne:", MEdKosztyInne, "MEdKosztyInne");
}

void TFmTRVFormularzTowaru::UtworzOpisDodatkowy() {
  TBudowniczy b{this};
  TTabSheet* t = TsOpisDodatkowy;
  constexpr int xP = 90;
  const char* nazwyLbl[] = {"LblOpis1", "LblOpis2", "LblOpis3", "LblOpis4"};
  const char* napisy[] = {"Opis 1:", "Opis 2:", "Opis 3:", "Opis 4:"};
  const char* nazwyEd[] = {"EdOpis1", "EdOpis2", "EdOpis3", "EdOpis4"};
  // The arrays run in step: index i ties a label, its caption and its field together. They hold
  // addresses of the members, so the loop can store the new controls there.
  TLabel** lbl[] = {&LblOpis1, &LblOpis2, &LblOpis3, &LblOpis4};
  TEdit** ed[] = {&EdOpis1, &EdOpis2, &EdOpis3, &EdOpis4};
  int y = 4;
  // The first field is 24 pixels narrower to make room for SbKomplet, which spans 401 to 424 and
  // so ends level with the other fields.
  for (int i = 0; i < 4; ++i) {
    *lbl[i] = b.Etykieta(t, nazwyLbl[i], napisy[i], 8, y);
    *ed[i] = b.Pole(t, nazwyEd[i], xP, y, i == 0 ? 310 : 334);
    y += 27;
  }
  SbKomplet = b.Przycisk(t, "SbKomplet", "...", "Wybierz komplet", xP + 311, 4, 23);
  LblTermWazn = b.Etykieta(t, "LblTermWazn", "Termin ważności:", 8, y);
  EdTermWazn = b.Pole(t, "EdTermWazn", 140, y, 60);
  LblTermWazn2 = b.Etykieta(t, "LblTermWazn2", "dni", 206, y);
  y += 27;
  LblPowiazanie = b.Etykieta(t, "LblPowiazanie", "Opak. zwrotne:", 8, y);
  EdPowiazanie = b.Pole(t, "EdPowiazanie", 140, y, 236);
  EdPowiazanie->SetReadOnly(true);
  SbPowiazanie = b.Przycisk(t, "SbPowiazanie", "...", "Wybierz opakowanie", 377, y, 23);
  SbKasujPowiazanie = b.Przycisk(t, "SbKasujPowiazanie", "X", "Bez opakowania", 401, y, 23);
  y += 27;
  LblIleWOpak = b.Etykieta(t, "LblIleWOpak", "ile w opak.:", 8, y);
  MEdIleWOpak = b.Liczba(t, "MEdIleWOpak", 140, y, 80);
  CbTandem = b.Pstryczek(t, "CbTandem", "sprzedaż w tandemie na kasach", 230, y, 240, false);
  y += 27;
  LblIleWZgrzewce = b.Etykieta(t, "LblIleWZgrzewce", "Ilość w opak. zbiorczym:", 8, y);
  MEdIleWZgrzewce = b.Liczba(t, "MEdIleWZgrzewce", 190, y, 80);
  y += 27;
  LblPrefPlu = b.Etykieta(t, "LblPrefPlu", "Preferowany nr na kasie:", 8, y);
  EdPrefPlu = b.Pole(t, "EdPrefPlu", 190, y, 80);
  SbPrefPLU = b.Przycisk(t, "SbPrefPLU", "...", "Podpowiedź (Ctrl+Enter)", 271, y, 23);
  y += 27;
  LblIleWCalosci = b.Etykieta(t, "LblIleWCalosci", "Ile kilogramów / litrów:", 8, y);
  MEdIleWCalosci = b.Liczba(t, "MEdIleWCalosci", 190, y, 80);

  constexpr int xL = 440;
  LblNotatki = b.Etykieta(t, "LblNotatki", "Notatki:", xL, 4);
  MemNotatki = b.Notatka(t, "MemNotatki", xL, 28, 290, 160);
  LblUbytki = b.Etykieta(t, "LblUbytki", "Ubytki:", xL, 200);
  MEdUbytki = b.Liczba(t, "MEdUbytki", xL + 130, 200, 80);
  LblObslugaPartii = b.Etykieta(t, "LblObslugaPartii", "Obsługa partii:", xL, 228);
  // Created in every case; the constructor hides it together with its label when there are no
  // profiles to choose.
  CbObslugaPartii = b.Lista(t, "CbObslugaPartii", xL + 130, 228, 160);
}

void TFmTRVFormularzTowaru::UtworzSiatki() {
  TBudowniczy b{this};
  PanStany = b.Panel(TsStany, "PanStany");
  PanStany->SetAlign(alClient);
  // The stock grid follows the item's stock rows; the totals row shares its header.
  HdStany = NowyNaglowek(this, PanStany, "HdStany", alTop);
  HdStany->SetFloatingTitles(true);
  HdStany->SetLastSectionAdjust(false);
  GrStany = NowaSiatka<TMDataGrid>(this, PanStany, "GrStany", alClient);
  GrStany->SetHeader(HdStany);
  GrStany->SetStyle(mgsCellSelect);
  GrStany->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  GrStanyRazem = NowaSiatka<TMTextGrid>(this, PanStany, "GrStanyRazem", alBottom);
  GrStanyRazem->SetHeight(22);
  // Sharing one header keeps the total under its column when the user changes a column's width.
  GrStanyRazem->SetHeader(HdStany);
  GrStanyRazem->SetStyle(mgsRowSelect);
  GrStanyRazem->SetMode(mgmStatic);
  GrStanyRazem->SetRows(1);
  GrStanyRazem->SetTabStop(false);
  // The totals can be neither focused nor clicked; they are there to be read.
  GrStanyRazem->SetEnabled(false);
  const std::tuple<const char*, const char*, int, TMAlignment> stany[] = {
      {"Nazwa", "Magazyn", 120, maLeftTop},        {"StanMag", "Ilość", 90, maRightBottom},
      {"BlokadaMag", "Blokada", 90, maRightBottom},   {"CenaMag", "Cena mag.", 90, maRightBottom},
      {"StanMin", "Stan min.", 90, maRightBottom},    {"StanMax", "Stan max.", 90, maRightBottom}};
  // Gives each stock column its name, title, width and alignment from the table above, so a new
  // column needs one new entry there.
  for (const auto& [nazwa, tytul, szerokosc, wyrownanie] : stany) {
    TMSection* sekcja = HdStany->GetSections()->Add();
    sekcja->SetName(nazwa);
    sekcja->SetTitle(tytul);
    sekcja->SetTitleAlignment(maCenter);
    sekcja->SetAllowClick(false);
    sekcja->SetSize(szerokosc);
    sekcja->SetAlignment(wyrownanie);
  }
  LblKodDlaZamowien = b.Etykieta(TsDodKody, "LblKodDlaZamowien", "Kod drukowany na zamówieniach:", 8, 4);
  CbKodDlaZamowien = b.Lista(TsDodKody, "CbKodDlaZamowien", 230, 4, 200);
  PanDodKody = b.Panel(TsDodKody, "PanDodKody");
  // Measured from the page control's display area, so the grid fits under the row with the code
  // for orders.
  PanDodKody->SetBounds(4, 34, PgCtrl->GetDisplayRect().Width() - 8, PgCtrl->GetDisplayRect().Height() - 38);
  b.Siatka(PanDodKody, HdDodKody, GrDodKody, "HdDodKody", "GrDodKody",
           {{"Kod", 150}, {"Skrót (nazwa na kasach)", 180}, {"Pref. nr na kasie", 100}, {"Ilość w op. zb.", 90},
            {"Poziom cen", 80}});
  // Replaces the row selection set by Siatka, so single cells of the additional codes can be
  // selected.
  GrDodKody->SetStyle(mgsCellSelect);
  // Named by position, so this list has to follow the order of the titles passed to Siatka just
  // above.
  const char* kody[] = {"Kod", "Skrot", "PrefPlu", "IleWKodzie", "PoziomCen"};
  for (int i = 0; i < 5; ++i) HdDodKody->GetSections()->GetSections(i)->SetName(kody[i]);
  // Columns 2 and 3, the preferred till number and the quantity, are numbers and go to the right;
  // the rest stay left.
  for (int i = 0; i < 5; ++i)
    HdDodKody->GetSections()->GetSections(i)->SetAlignment(i == 2 || i == 3 ? maRightBottom : maLeftTop);

  LblProducent = b.Etykieta(TsDostawcy, "LblProducent", "Producent tego towaru:", 8, 4);
  EdProducent = b.Pole(TsDostawcy, "EdProducent", 180, 4, 330);
  EdProducent->SetReadOnly(true);
  SbProducent = b.Przycisk(TsDostawcy, "SbProducent", "...", "Wybierz producenta", 511, 4, 23);
  SbKasujProducenta = b.Przycisk(TsDostawcy, "SbKasujProducenta", "X", "Bez producenta", 535, 4, 23);
  LblDostawcy = b.Etykieta(TsDostawcy, "LblDostawcy", "Dostawcy tego towaru:", 8, 32);
  PanDostawcy = b.Panel(TsDostawcy, "PanDostawcy");
  PanDostawcy->SetBounds(4, 56, PgCtrl->GetDisplayRect().Width() - 8, 150);
  b.Siatka(PanDostawcy, HdDostawcy, GrDostawcy, "HdDostawcy", "GrDostawcy",
           {{"Nazwa dostawcy", 350}, {"Status", 100}});
  HdDostawcy->GetSections()->GetSections(0)->SetName("Nazwa");
  HdDostawcy->GetSections()->GetSections(1)->SetName("Status");
  for (int i = 0; i < 2; ++i) HdDostawcy->GetSections()->GetSections(i)->SetAlignment(maLeftTop);
  LblUwagiDoDostaw = b.Etykieta(TsDostawcy, "LblUwagiDoDostaw", "Uwagi do dostaw:", 8, 212);
  MemUwagiDoDostaw = b.Notatka(TsDostawcy, "MemUwagiDoDostaw", 150, 212, 560, 70);

  // Called only now because both the codes grid and the suppliers grid, with their headers, have
  // to exist first.
  PodlaczSiatki();

  LblAtr1 = b.Etykieta(TsGastro, "LblAtr1", "Atrybuty:", 8, 4);
  MemAtrybuty = b.Notatka(TsGastro, "MemAtrybuty", 180, 4, 400, 150);
  LblNrDrukarki = b.Etykieta(TsGastro, "LblNrDrukarki", "Nr drukarki kuchennej:", 8, 164);
  EdNrDrukarki = b.Pole(TsGastro, "EdNrDrukarki", 180, 164, 60);
  LblWzorzecZestawu = b.Etykieta(TsGastro, "LblWzorzecZestawu", "Wzorzec zestawu:", 8, 192);
  SbWzorzecZestawu = b.Przycisk(TsGastro, "SbWzorzecZestawu", "Ctrl+W", "", 180, 192, 80);
}

// ------------------------------------------------------------------ rights

bool TFmTRVFormularzTowaru::Prawo(int numer) { return Wykazy->Baza->GetUprawnienia()->Contains(numer); }

namespace {
// A new item: right 12 or 78 allows everything a card can change.
#define TRV_PRAWO_NOWEGO \
  if (Element->CzyNowy()) return Prawo(12) || Prawo(78)
}  // namespace

// For a new item the macro returns from the method itself, so the line after it decides only about
// items already saved. The same holds for the other checks that begin this way.
bool TFmTRVFormularzTowaru::CzyMoznaZmieniacKody() {
  TRV_PRAWO_NOWEGO;
  return Prawo(77);
}
bool TFmTRVFormularzTowaru::CzyMoznaZmieniacCeneEw() {
  TRV_PRAWO_NOWEGO;
  return Prawo(67);
}
bool TFmTRVFormularzTowaru::CzyMoznaZmieniacStawke() {
  TRV_PRAWO_NOWEGO;
  return Prawo(94);
}
bool TFmTRVFormularzTowaru::CzyMoznaZmieniacCeneDet() {
  TRV_PRAWO_NOWEGO;
  // Right 68 stands for all prices, while 90 to 93 each open a single one.
  return Prawo(90) || Prawo(68);
}
bool TFmTRVFormularzTowaru::CzyMoznaZmieniacCeneHurt() {
  TRV_PRAWO_NOWEGO;
  return Prawo(91) || Prawo(68);
}
bool TFmTRVFormularzTowaru::CzyMoznaZmieniacCeneNoc() {
  TRV_PRAWO_NOWEGO;
  return Prawo(92) || Prawo(68);
}
bool TFmTRVFormularzTowaru::CzyMoznaZmieniacCeneDod() {
  TRV_PRAWO_NOWEGO;
  return Prawo(93) || Prawo(68);
}
bool TFmTRVFormularzTowaru::CzyMoznaZmieniacWszystkieCeny() {
  TRV_PRAWO_NOWEGO;
  // Four single rights together are worth as much as right 68: with 90, 91 and 92 but no 93 the
  // answer is still false.
  return (Prawo(90) && Prawo(91) && Prawo(92) && Prawo(93)) || Prawo(68);
}
#undef TRV_PRAWO_NOWEGO

bool TFmTRVFormularzTowaru::CzyMoznaEdytowac() {
  // Unlike the price checks, a new item is also open to the holder of right 11.
  if (Element->CzyNowy()) return Prawo(11) || Prawo(12) || Prawo(78);
  return Prawo(11);
}

bool TFmTRVFormularzTowaru::CzyMoznaZmieniacWysylanie() {
  if (Element->CzyNowy()) return Prawo(11) || Prawo(12) || Prawo(78);
  // Right 55 opens just the sending to devices of a saved item, without the rest of the card.
  return Prawo(11) || Prawo(55);
}

bool TFmTRVFormularzTowaru::CzyEdycja() {
  // One right out of the whole list is enough. A true answer therefore says that something on the
  // card can be changed, not which field.
  return CzyMoznaZmieniacKody() || CzyMoznaZmieniacCeneEw() || CzyMoznaZmieniacStawke() ||
         CzyMoznaZmieniacCeneDet() || CzyMoznaZmieniacCeneHurt() || CzyMoznaZmieniacCeneNoc() ||
         CzyMoznaZmieniacCeneDod() || CzyMoznaZmieniacWszystkieCeny() || CzyMoznaEdytowac() ||
         CzyMoznaZmieniacWysylanie();
}

// ------------------------------------------------------------------ head-office locks

bool TFmTRVFormularzTowaru::CzyCentralny() { return !Trim(GetTowar()->GetCKU()).empty(); }

bool TFmTRVFormularzTowaru::CzyCentralaSieci() {
  int iloscSklepow = 0;
  return Wykazy->CzyCentralaSieci(iloscSklepow, false);
}

bool TFmTRVFormularzTowaru::CzyBlokadaCentrali(std::uint8_t rodzaj) {
  if (!CentralaZarzadzaTowarami) return false;
  // Kind 6 is locked even on a new item, so it has to be tested before the line that lets new
  // items through.
  if (rodzaj == 6) return true;
  // New items, and kinds 2 and 8 on any item, are free of the lock even while the head office
  // manages the goods.
  if (Element->CzyNowy() || rodzaj == 2 || rodzaj == 8) return false;
  int stan = 0;
  TDateTime data = 0;
  bool c1 = false, t = false, c2 = false;
  // One call gives all the status flags; only t and c2 are used. Kind 7 follows c2, and kinds with
  // no test of their own, such as 1 and 3, end at t.
  GetTowar()->GetKCStatus(stan, data, c1, t, c2);
  if (rodzaj == 7) return c2;
  if (rodzaj == 4) {
    bool narzucone = false, czescT = false, czescNieT = false;
    Extended mMin = 0, mMax = 0, marza = 0;
    // Selling prices are locked only when the query succeeds and also reports them as imposed; the
    // limits and margins it fills in are dropped.
    return GetTowar()->GetKCCenySp(narzucone, mMin, mMax, czescT, marza, czescNieT) && narzucone;
  }
  return t;
}

bool TFmTRVFormularzTowaru::CzyPoleEdytowalne(std::uint8_t atrybut) {
  // Every reason to refuse is tried in turn: first the user's rights, then the head office, then
  // the locks on the item. A field has to pass them all.
  if (!CzyEdycja()) return false;
  // Attribute 0 asks about lock kind 1, attribute 2 is never editable, and attribute 19, which
  // RysujIkone asks about for the picture, passes without a head office lock. All others ask about
  // kind 3.
  if (atrybut == 0) {
    if (CzyBlokadaCentrali(1)) return false;
  } else if (atrybut == 2) {
    return false;
  } else if (atrybut != 19) {
    if (CzyBlokadaCentrali(3)) return false;
  }
  // The locks below matter only for saved items in a shop of a network, so everything else is
  // settled here.
  if (Element->CzyNowy() || !SklepSieci) return true;
  TDmTRVTowar* t = GetTowar();
  // Either price lock closes attribute 0, while attribute 1 is closed by the selling price lock or
  // by lacking the rights to all prices.
  if (atrybut == 0 && (t->GetBlokCenyZak() || t->GetBlokCenSp())) return false;
  if (atrybut == 1 && (t->GetBlokCenSp() || !CzyMoznaZmieniacWszystkieCeny())) return false;
  // These attributes are closed for central goods in a shop even when the item carries no lock on
  // changes.
  if (AtrybutyZawsze.Zawiera(atrybut) && CzyCentralny()) return false;
  if (!t->GetBlokZmian()) return true;
  // A lock on changes closes just the attributes in this set; others stay open.
  return !AtrybutyZBlokada.Zawiera(atrybut);
}

// ------------------------------------------------------------------ status

int TFmTRVFormularzTowaru::TypNaStatus(std::uint8_t typ, std::uint8_t rodzaj) {
  switch (typ) {
    case 1: return 6;
    case 2: return 7;
    case 3: return 8;
    default: return rodzaj >= 1 && rodzaj <= 5 ? rodzaj : 0;
  }
}

bool TFmTRVFormularzTowaru::StatusNaTyp(int status, std::uint8_t& typ, std::uint8_t& rodzaj) {
  typ = 0;
  rodzaj = 0;
  // Without a valid position, such as -1 for no selection, the answer is false and both outputs
  // are already zero.
  if (status < 0 || status > 8) return false;
  if (status <= 5)
    rodzaj = static_cast<std::uint8_t>(status);
  else
    typ = static_cast<std::uint8_t>(status - 5);
  return true;
}

void TFmTRVFormularzTowaru::CbTypTowaruIsItemGrayed(TTRVComboBox*, int Index, bool& Grayed) {
  // For a saved item Grayed keeps the value it came with; the rights to kinds matter only when a
  // card is being created.
  if (!Element->CzyNowy()) return;
  std::uint8_t typ = 0, rodzaj = 0;
  if (!StatusNaTyp(Index, typ, rodzaj)) return;
  // Position 1, press, needs right 78 and every other position needs right 12, the same split the
  // constructor uses to correct the preset kind.
  Grayed = typ == 0 && rodzaj == 1 ? !Prawo(78) : !Prawo(12);
}

// ------------------------------------------------------------------ lists

void TFmTRVFormularzTowaru::WypelnijJednostki() {
  ListaJednostek->UstawSortowanie("Nazwa");
  ListaJednostek->UstawRosnaco(true);
  ListaJednostek->Odswiez();
  CbJM->GetItems()->Clear();
  const int jm = GetTowar()->GetJMId();
  bool jest = false;
  for (int i = 0; i < ListaJednostek->GetIlosc(); ++i) {
    ListaJednostek->UstawIndeks(i);
    AnsiString opis;
    ListaJednostek->GetOpisPelny(opis);
    // Every row adds one text, so a position in the combo is also the row in ListaJednostek.
    CbJM->GetItems()->Add(opis);
    if (ListaJednostek->GetId() == jm) jest = true;
  }
  // A unit that is no longer on the list is taken off the item, as the combo has no entry that
  // could show it.
  if (!jest && jm >= 0) GetTowar()->SetJMId(-1);
}

void TFmTRVFormularzTowaru::WypelnijKategorie() {
  ListaKategorii->UstawSortowanie("Nazwa");
  ListaKategorii->UstawRosnaco(true);
  // Hooked up before the refresh, so rows outside the assortment are gone when the combo is
  // filled.
  ListaKategorii->OnPoOdswiezeniu = [this](TDmTRVListaElementow* l, bool pelne) { FiltrujKategorie(l, pelne); };
  ListaKategorii->Odswiez();
  CbKategoria->GetItems()->Clear();
  // The extra first entry shifts the rest by one: row 0 of the list stands at position 1 of the
  // combo.
  CbKategoria->GetItems()->Add("<nie wybrana>");
  const int kat = GetTowar()->GetKatId();
  bool jest = false;
  for (int i = 0; i < ListaKategorii->GetIlosc(); ++i) {
    ListaKategorii->UstawIndeks(i);
    AnsiString opis;
    ListaKategorii->GetOpisPelny(opis);
    CbKategoria->GetItems()->Add(opis);
    if (ListaKategorii->GetId() == kat) jest = true;
  }
  // The category may be missing because it was deleted or because the filter dropped it; in both
  // cases the item is left without one.
  if (!jest && kat >= 0) GetTowar()->SetKatId(-1);
}

void TFmTRVFormularzTowaru::FiltrujKategorie(TDmTRVListaElementow* lista, bool) {
  // The list stays whole when setting 61 is off, when the head office locks the item, or when the
  // user may not edit it. Otherwise the filter could drop a category that the user has no way to
  // choose again.
  if (Ustawienie(Wykazy, 61) == 0 || CzyBlokadaCentrali(3) || !CzyMoznaEdytowac()) return;
  if (CzyCentralny() && SklepSieci) return;
  auto asortyment = MakeDataModule<TDmTRVAsortyment>(nullptr, Wykazy);
  const int asId = GetTowar()->GetAsId();
  bool wczytany = false;
  if (asId >= 0) {
    try {
      asortyment->Wczytaj(asId);
      wczytany = true;
    } catch (const std::exception&) {
    }
  }
  // With no assortment, or one that cannot be loaded, the assignment of a fresh one is used, so
  // the loop below always has a set to compare with.
  if (!wczytany) asortyment->Nowy();
  TTRVPrzydzialKategoriiDoAsortymentu* przydzial = asortyment->GetPrzydzialKategorii();
  // The category from opening survives while the assortment is unchanged. An item opened with
  // assortment 5 and category 9 keeps 9 on the list; after a change to 6 it stays only if 6 allows
  // it.
  const int zachowana = asId == AsortymentWczytany ? KategoriaWczytana : -1;
  // Runs from the end because deleting a row moves the later ones up; going forward would skip the
  // row after each deleted one.
  for (int i = lista->GetIlosc() - 1; i >= 0; --i) {
    lista->UstawIndeks(i);
    const int katId = lista->GetId();
    if (katId != zachowana && !przydzial->Kategorie.Contains(katId)) lista->UsunWiersz();
  }
}

// ------------------------------------------------------------------ article panel

void TFmTRVFormularzTowaru::UstawPanelArtykulu() {
  TDmTRVTowar* t = GetTowar();
  // Mode 0 hides the article, 1 shows only the button to pick one, 2 shows the article with the
  // splitter.
  const int tryb = !Artykuly ? 0 : (t->GetArtId() >= 0 ? 2 : 1);
  // The controls are laid out again only when the mode changes, so a plain refresh does not undo a
  // width the user has set with the splitter.
  if (tryb != TrybArtykulu) {
    // Noted before mode 2 is left, so the panel comes back at the same width.
    if (TrybArtykulu == 2) SzerokoscArtykulu = PanArtykul->GetWidth();
    const int szer = PanOpis->GetWidth();
    const int h = PanOpis->GetHeight();
    const int min = SplitNazwa->GetMinSize() + 1;
    if (tryb == 2) {
      // Keeps room on both sides of the splitter. With a minimum of 60 and a row 580 wide, the
      // article gets from 61 to 519 pixels, whatever width was read from the registry.
      if (SzerokoscArtykulu < min)
        SzerokoscArtykulu = min;
      else if (SzerokoscArtykulu > szer - min)
        SzerokoscArtykulu = szer - min;
      PanArtykul->SetBounds(0, 0, SzerokoscArtykulu, h);
      PanArtykul->SetVisible(true);
      const int w = SbPokazArtykul->GetWidth();
      SbPokazArtykul->SetBounds(SzerokoscArtykulu - w, 0, w, h);
      SbPokazArtykul->SetVisible(true);
      // Placed from the right edge inwards: the show button, the pick button, then the field in
      // what is left.
      SbArtykul->SetBounds(SzerokoscArtykulu - w - SbArtykul->GetWidth(), 0, SbArtykul->GetWidth(), h);
      EdArtykul->SetBounds(0, 0, SbArtykul->GetLeft(), h);
      EdArtykul->SetVisible(true);
      SplitNazwa->SetBounds(SzerokoscArtykulu, 0, SplitNazwa->GetWidth(), h);
      SplitNazwa->SetVisible(true);
      const int x = SplitNazwa->GetLeft() + SplitNazwa->GetWidth();
      PanNazwa->SetBounds(x, 0, szer - x, h);
    } else if (tryb == 1) {
      SplitNazwa->SetVisible(false);
      SbPokazArtykul->SetVisible(false);
      EdArtykul->SetVisible(false);
      PanArtykul->SetBounds(0, 0, SbArtykul->GetWidth(), h);
      PanArtykul->SetVisible(true);
      SbArtykul->SetBounds(0, 0, SbArtykul->GetWidth(), h);
      PanNazwa->SetBounds(SbArtykul->GetWidth(), 0, szer - SbArtykul->GetWidth(), h);
    } else {
      PanArtykul->SetVisible(false);
      SbArtykul->SetVisible(false);
      SbPokazArtykul->SetVisible(false);
      SplitNazwa->SetVisible(false);
      PanNazwa->SetBounds(0, 0, szer, h);
    }
    TrybArtykulu = tryb;
  }
  // The name of a central item can be changed only at the head office itself; in other places it
  // needs an item without a CKU.
  const bool nazwaEdytowalna =
      CzyMoznaEdytowac() && !CzyBlokadaCentrali(3) && (!CzyCentralny() || CzyCentralaSieci());
  EdNazwa->SetEnabled(nazwaEdytowalna);
  SbArtykul->SetVisible(tryb != 0);
  SbArtykul->SetEnabled(nazwaEdytowalna);
  SbPokazArtykul->SetEnabled(SbPokazArtykul->GetVisible());

  AnsiString artykul;
  t->GetNazweArtykulu(artykul);
  EdArtykul->SetText(artykul);
  if (tryb == 2) {
    // While the name follows the article, a new article name is carried into the item by joining
    // it with the remembered size. This has to come before the split below, which reads the item's
    // name again.
    if (NazwaZgodnaZArtykulem) {
      const AnsiString nowa = NazwaTowaruRozmiaru(artykul, Rozmiar);
      if (nowa != t->GetNazwa()) t->SetNazwa(nowa);
    }
    // Splits the size off the name and sets the flag anew, so a name typed by hand that no longer
    // matches stops following the article.
    Rozmiar = WytnijRozmiarZNazwy(artykul, t->GetNazwa(), NazwaZgodnaZArtykulem);
  } else {
    Rozmiar = "";
    NazwaZgodnaZArtykulem = false;
  }
  // When the name follows the article only the size is shown, as the article's name already stands
  // in the panel beside it.
  EdNazwa->SetText(NazwaZgodnaZArtykulem ? Rozmiar : t->GetNazwa());
  EdNazwa->SetColor(tryb == 2 && !NazwaZgodnaZArtykulem ? KolorNazwyNiezgodnej : clWindow);
}

// ------------------------------------------------------------------ caption, icons, picture

void TFmTRVFormularzTowaru::UstawTytul() {
  AnsiString tytul;
  // A new item has no id to show yet. A saved one gives, for example, "Towar [123] - wysłany na
  // kasy", and a removed one begins with "Usunięty towar".
  if (Element->CzyNowy())
    tytul = "Nowy towar";
  else
    tytul = AnsiString(GetTowar()->GetAktywny() ? "Towar [" : "Usunięty towar [") + std::to_string(Element->GetId()) +
            "]";
  if (WyslanyNaKasy) tytul += " - wysłany na kasy";
  SetCaption(tytul);
}

void TFmTRVFormularzTowaru::GetIkony(int& ikona1, int& ikona2) {
  const std::uint8_t typ = GetTowar()->GetTypTowaru();
  // Type 1 takes icon 6, types 2 and 3 share 7, and the rest take 5. A removed item of type 2
  // gives 7 with 0 as the second icon, where -1 means none.
  ikona1 = typ == 1 ? 6 : (typ == 2 || typ == 3 ? 7 : 5);
  ikona2 = GetTowar()->GetAktywny() ? -1 : 0;
}

void TFmTRVFormularzTowaru::RysujIkone() {
  TDmTRVTowar* t = GetTowar();
  AnsiString katalog;
  const bool jestKatalog = Wykazy->GetKatalogZdjec(&katalog);
  Image->SetAutoSize(false);
  // Set back to the fixed size on every drawing, so the last picture has no influence on the next.
  Image->SetBounds(Image->GetLeft(), Image->GetTop(), 97, 97);
  LblZdjecie->SetVisible(jestKatalog);
  SbZdjecie->SetVisible(jestKatalog);
  // The button may be missing from the status bar, hence the test on the pointer.
  if (TMStatusButton* b = StatBar->FindButton("Zdjecie")) b->SetEnabled(jestKatalog);
  AnsiString zdjecie;
  t->GetZdjecie(zdjecie);
  // With a picture the button can enlarge it for anyone; without one it is useful only to a user
  // who may choose a file.
  SbZdjecie->SetEnabled(!Trim(zdjecie).empty() || (CzyPoleEdytowalne(19) && CzyMoznaEdytowac()));
  bool wczytane = false;
  if (jestKatalog && !Trim(zdjecie).empty()) {
    wczytane = Wykazy->WczytajZdjecie(zdjecie, Image->GetPicture(), false, katalog);
  }
  if (wczytane) {
    Image->SetStretch(true);
    Image->SetCenter(false);
    LblZdjecie->SetCaption(Trim(zdjecie));
    return;
  }
  // Without a loaded picture the icon of the base class is drawn, centred at its own size, so the
  // stretching used for pictures is switched off first.
  Image->SetStretch(false);
  Image->SetCenter(true);
  TFmTRVFormularzElementu::RysujIkone();
  // The caption tells an item with no picture from one whose file could not be read.
  if (jestKatalog)
    LblZdjecie->SetCaption(Trim(zdjecie).empty() ? "<nie wybrano zdjęcia>" : "<błąd odczytu zdjęcia>");
}

// ------------------------------------------------------------------ settings

void TFmTRVFormularzTowaru::ZapiszUstawieniaTxt(AnsiString klucz) {
  TFmTRVFormularzElementu::ZapiszUstawieniaTxt(klucz);
  // In the other modes the panel has no width of the user's, so the last one remembered is stored.
  if (TrybArtykulu == 2) SzerokoscArtykulu = PanArtykul->GetWidth();
  try {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    if (r.OpenKey(std::string("SOFTWARE\\QUILLON\\TRVWin\\") + klucz, true)) {
      // The old value is removed first, so the new one is written as an integer whatever type
      // stood there.
      if (r.ValueExists("ArtWidth")) r.DeleteValue("ArtWidth");
      r.WriteInteger("ArtWidth", SzerokoscArtykulu);
      r.CloseKey();
    }
  } catch (const std::exception&) {
  }
}

void TFmTRVFormularzTowaru::WczytajUstawieniaTxt(AnsiString klucz) {
  TFmTRVFormularzElementu::WczytajUstawieniaTxt(klucz);
  try {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    if (r.OpenKeyReadOnly(std::string("SOFTWARE\\QUILLON\\TRVWin\\") + klucz)) {
      int szerokosc = 0;
      // A missing value or one of another type leaves the current width; UstawPanelArtykulu brings
      // an unfitting one into range.
      if (r.ValueExists("ArtWidth") && r.TryReadInteger("ArtWidth", szerokosc)) SzerokoscArtykulu = szerokosc;
      r.CloseKey();
    }
  } catch (const std::exception&) {
  }
}

// ------------------------------------------------------------------ messages

void TFmTRVFormularzTowaru::PrzejdzDoWierszaKodow(int wiersz) { PostMessage(this, WM_TRV_WIERSZ_KODOW, 0, wiersz); }

void TFmTRVFormularzTowaru::PrzejdzDoWierszaDostawcow(int wiersz) {
  PostMessage(this, WM_TRV_WIERSZ_DOSTAWCOW, 0, wiersz);
}

// Waits until the change of page is complete, because a control on a page not yet shown cannot
// take the focus.
void TFmTRVFormularzTowaru::PgCtrlChange(TObject*) { PostMessage(this, WM_TRV_AKTYWUJ_ZAKLADKE, 0, 0); }

void TFmTRVFormularzTowaru::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_TRV_WIERSZ_KODOW: WMWierszKodow(Message); break;
    case WM_TRV_WIERSZ_DOSTAWCOW: WMWierszDostawcow(Message); break;
    case WM_TRV_AKTYWUJ_ZAKLADKE: WMAktywujZakladke(Message); break;
    // Everything but the three own messages has to reach the base class, or the window would stop
    // reacting to the system.
    default: TFmTRVFormularzElementu::Dispatch(Message);
  }
}

namespace {

void PrzejdzDoWiersza(TMTextGrid* siatka, LPARAM wiersz) {
  const int n = siatka->GetRows();
  // Brings the row into range: with 5 rows, 9 becomes 4 and -1 becomes 0. An empty grid gives 0 as
  // well, but the next line then selects nothing.
  const int r = static_cast<int>(std::max<LPARAM>(0, std::min<LPARAM>(wiersz, n - 1)));
  if (n > 0) siatka->SetSelRow(r);
  siatka->DiscardEditor();
}

}  // namespace

void TFmTRVFormularzTowaru::WMWierszKodow(TMessage& Message) {
  PrzejdzDoWiersza(GrDodKody, Message.LParam);
  UstawStan();
  Message.Result = 0;
}

void TFmTRVFormularzTowaru::WMWierszDostawcow(TMessage& Message) {
  PrzejdzDoWiersza(GrDostawcy, Message.LParam);
  UstawStan();
  Message.Result = 0;
}

void TFmTRVFormularzTowaru::WMAktywujZakladke(TMessage& Message) {
  Message.Result = 0;
  TTabSheet* strona = PgCtrl->GetActivePage();
  if (!strona) return;
  // Climbs from the focused control through its parents. If the page is among them the focus is
  // already in the right place and stays there.
  for (TControl* c = GetAktywnaKontrolka(); c; c = c->GetParent())
    if (c == strona) return;
  TList lista;
  strona->GetTabOrderList(&lista);
  for (int i = 0; i < lista.GetCount(); ++i) {
    auto* k = static_cast<TWinControl*>(lista.Get(i));
    // Takes the first control in tab order that could be reached with the Tab key. If there is
    // none, the focus remains where it was.
    if (k && k->GetVisible() && k->CanFocus() && k->GetTabStop()) {
      AktywujKontrolke(k);
      return;
    }
  }
}

// The timer runs only between showing and closing, so it never ticks for a hidden card.
void TFmTRVFormularzTowaru::FormShow(TObject*) { TimerCzytnika->SetEnabled(true); }

void TFmTRVFormularzTowaru::FormClose(TObject*, TCloseAction&) { TimerCzytnika->SetEnabled(false); }

// ------------------------------------------------------------------ registration

void ZainstalujKarteTowaru() {
  // Hands over a function that makes the card, so code that opens one needs to know only the base
  // form. The window has no owner, so whoever receives it has to release it.
  UstawKonstruktorKartyTowaru(
      [](TDmTRVTowar* towar) -> TFmTRVFormularzElementu* { return new TFmTRVFormularzTowaru(nullptr, towar); });
}
