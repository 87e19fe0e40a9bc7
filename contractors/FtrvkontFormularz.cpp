// TFmTRVFormularzKontrahenta: construction, the kinds and tabs, the rights,
// the attributes the head office owns and the binding of the controls.
#include "contractors/Ftrvkont.h"

#include "context/Dwykazy.h"
#include "context/Utrvfpl.h"
#include "context/Utrvkcen.h"
#include "context/Utrvmod.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvpakp.h"
#include "contractors/Ftrvpwd.h"
#include "contractors/Ftrvskuz.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvstrn.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The slot is a local static, so it is constructed on first use and an installer that runs early
// in program start already finds it ready. One slot serves all contractor forms. It holds an empty
// function until UstawNazwyTypowKart fills it, so a reader has to test it before calling.
TTRVNazwyTypowKart& NazwyTypowKart() {
  static TTRVNazwyTypowKart nazwy;
  return nazwy;
}

// The integer of a trimmed text; domyslna when it is no number.
int Liczba(const AnsiString& tekst, int domyslna) { return StrToIntDef(Trim(tekst), domyslna); }

}  // namespace

// The field name is passed empty because the error text is thrown away here. When the text can't
// be read, the exception comes before the assignment, so x keeps the value the caller gave it.
// Errors other than ETRVWDError pass through to the caller.
bool LiczbaZPola(const AnsiString& tekst, Extended& x) {
  try {
    x = PunktyZTekstu(tekst, "");
    return true;
  } catch (const ETRVWDError&) {
    return false;
  }
}

// The clamp comes after the fallback, so domyslna is bounded too. With domyslna 1, "250" gives
// 100, "-3" gives 0 and "abc" gives 1. Both address lists size themselves with this count, so a
// damaged stored text can't make them run through a huge number of rows.
int IloscAdresowDodatkowych(const AnsiString& zapisana, int domyslna) {
  return std::clamp(Liczba(zapisana, domyslna), 0, kMaxAdresowDodatkowych);
}

// The single reader for points: LiczbaZPola and the initial points field both come through here,
// so they accept the same texts and the same range. It throws instead of returning a default.
Extended PunktyZTekstu(const AnsiString& tekst, const AnsiString& pole) {
  return LiczbaZZakresu(tekst, TTRVRodzajLiczby::Punkty, pole);
}

// Returns the installed function while putting in the new one, so a caller can keep it and restore
// it later. Installing an empty function is allowed: the constructor then lists the card types
// without names.
TTRVNazwyTypowKart UstawNazwyTypowKart(TTRVNazwyTypowKart nazwy) {
  return std::exchange(NazwyTypowKart(), std::move(nazwy));
}

// Builds the controls first and loads the data afterwards, because the payment forms, accounts and
// card types are written straight into combos that must already exist. Most controls are created
// with this form as their owner and are not deleted here. Values of the contractor are mostly not
// shown here; DaneDoKontrolki does that control by control.
TFmTRVFormularzKontrahenta::TFmTRVFormularzKontrahenta(TComponent* owner, TDmTRVKontrahent* kontrahent)
    : TFmTRVFormularzElementu(owner, kontrahent) {
  SetName("FmTRVFormularzKontrahenta");
  SetClientWidth(960);
  // The status bar's height is added so that it doesn't eat into the working area. The page
  // control ends at 140 + 414 = 554, which leaves 6 pixels of the 560 free above the bar.
  SetClientHeight(560 + StatBar->GetHeight());

  // Check boxes report on every click, unlike the edit controls below that report on leaving,
  // because ticking a kind has to show or hide its tab at once.
  auto wybor = [this](TWinControl* rodzic, const char* nazwa, const char* napis, int x, int y, int w) {
    auto* c = new TCheckBox(this);
    c->SetName(nazwa);
    c->SetParent(rodzic);
    c->SetCaption(napis);
    c->SetBounds(x, y, w, 19);
    c->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    return c;
  };
  // Leaves OnClick unset; the code that creates the button attaches a handler where it wants one.
  // The hint of several of these buttons is the key shortcut that does the same.
  auto przycisk = [this](TWinControl* rodzic, const char* nazwa, const char* podpowiedz, int x, int y) {
    auto* b = new TSpeedButton(this);
    b->SetName(nazwa);
    b->SetParent(rodzic);
    b->SetCaption("...");
    b->SetHint(podpowiedz);
    b->SetShowHint(true);
    b->SetBounds(x, y, 22, 21);
    return b;
  };

  // ---- above the tabs
  LblNazwa = NowaEtykieta(this, "LblNazwa", "Nazwa:", 48, 8);
  EdNazwa = NowePole(this, "EdNazwa", 182, 8, 284, 120);
  LblSkrot = NowaEtykieta(this, "LblSkrot", "Skrót:", 48, 34);
  EdSkrot = NowePole(this, "EdSkrot", 182, 34, 284, 40);
  LblNaPrzelewie = NowaEtykieta(this, "LblNaPrzelewie", "Nazwa na przelewie:", 48, 60);
  EdNaPrzelewie1 = NowePole(this, "EdNaPrzelewie1", 182, 60, 284, 27);
  EdNaPrzelewie2 = NowePole(this, "EdNaPrzelewie2", 182, 86, 284, 27);
  LblStaly = NowaEtykieta(this, "LblStaly", "Kontakty:", 48, 112);
  // The position in this list is the stored value: it is shown from GetStaly and saved from the
  // item index without any mapping. Reordering the entries or inserting one in the middle would
  // change the meaning of contractors already saved.
  CbStaly = NowaLista(this, "CbStaly", 182, 112, 140, {"tymczasowe", "stałe", "umowa"});
  LblRodzaj = NowaEtykieta(this, "LblRodzaj", "Kontrahent jest:", 480, 4);
  CbDostawca = wybor(this, "CbDostawca", "dostawcą", 480, 24, 190);
  CbOdbiorca = wybor(this, "CbOdbiorca", "odbiorcą", 480, 44, 190);
  CbSklep = wybor(this, "CbSklep", "sklepem w naszej sieci", 480, 64, 190);
  CbProducent = wybor(this, "CbProducent", "producentem", 480, 84, 190);
  CbStalyKlient = wybor(this, "CbStalyKlient", "stałym klientem", 480, 104, 190);

  PgCtrl = new TPageControl(this);
  PgCtrl->SetName("PgCtrl");
  PgCtrl->SetParent(this);
  PgCtrl->SetTabStop(false);
  PgCtrl->SetBounds(8, 140, 944, 414);
  PgCtrl->OnChange = [this](TObject* s) { PgCtrlChange(s); };
  TsAdresy = NowaZakladka(this, PgCtrl, "TsAdresy", "Adresy");
  TsOgolne = NowaZakladka(this, PgCtrl, "TsOgolne", "Ogólne informacje");
  TsDostawca = NowaZakladka(this, PgCtrl, "TsDostawca", "Dostawca");
  TsOdbiorca = NowaZakladka(this, PgCtrl, "TsOdbiorca", "Odbiorca");
  TsProducent = NowaZakladka(this, PgCtrl, "TsProducent", "Producent");
  TsSklep = NowaZakladka(this, PgCtrl, "TsSklep", "Sklep");
  TsRabaty = NowaZakladka(this, PgCtrl, "TsRabaty", "Rabaty");
  TsDaneLog = NowaZakladka(this, PgCtrl, "TsDaneLog", "Dane logistyczne");
  // The general tab is the starting page and also the fallback of OdswiezKontrolki. It can play
  // that part because UstawZakladki never hides it.
  PgCtrl->SetActivePage(TsOgolne);

  // ---- general information
  NowaEtykieta(TsOgolne, "LblUlica", "Ulica:", 8, 8);
  EdUlica = NowePole(TsOgolne, "EdUlica", 110, 8, 210, 60);
  NowaEtykieta(TsOgolne, "LblKod", "Kod pocztowy:", 8, 34);
  EdKod = NowePole(TsOgolne, "EdKod", 110, 34, 80, 10);
  NowaEtykieta(TsOgolne, "LblMiasto", "Miejscowość:", 8, 60);
  EdMiasto = NowePole(TsOgolne, "EdMiasto", 110, 60, 210, 40);
  NowaEtykieta(TsOgolne, "LblEMail", "EMail:", 8, 86);
  EdEMail = NowePole(TsOgolne, "EdEMail", 110, 86, 210, 60);
  NowaEtykieta(TsOgolne, "LblTelefon", "Telefon:", 8, 112);
  EdTelefon = NowePole(TsOgolne, "EdTelefon", 110, 112, 210, 60);
  NowaEtykieta(TsOgolne, "LblFax", "Fax:", 8, 138);
  EdFax = NowePole(TsOgolne, "EdFax", 110, 138, 210, 60);
  NowaEtykieta(TsOgolne, "LblBank", "Bank:", 8, 164);
  EdBank = NowePole(TsOgolne, "EdBank", 110, 164, 210, 60);
  NowaEtykieta(TsOgolne, "LblKonto", "Konto:", 8, 190);
  EdKonto = NowePole(TsOgolne, "EdKonto", 110, 190, 210, 60);
  NowaEtykieta(TsOgolne, "LblNIP", "NIP:", 8, 216);
  EdNIP = NowePole(TsOgolne, "EdNIP", 110, 216, 210, 40);
  NowaEtykieta(TsOgolne, "LblNaszeKonto", "Nasze konto:", 8, 242);
  // Created empty; the entries come from KontaBankowe further down, once the accounts have been
  // read.
  CbNaszeKonto = NowaLista(TsOgolne, "CbNaszeKonto", 110, 242, 210, {});
  NowaEtykieta(TsOgolne, "LblKodKontrahenta", "Kod kontr.:", 340, 8);
  EdKodKontrahenta = NowePole(TsOgolne, "EdKodKontrahenta", 450, 8, 196, 20);
  NowaEtykieta(TsOgolne, "LblNrAnalityki", "Nr analityki:", 340, 34);
  EdNrAnalityki = NowePole(TsOgolne, "EdNrAnalityki", 450, 34, 196, 20);
  NowaEtykieta(TsOgolne, "LblZakladPracyChronionej", "Zakł. pracy chron.:", 340, 60);
  CbZakladPracyChronionej = NowaLista(TsOgolne, "CbZakladPracyChronionej", 450, 60, 80, {"nie", "tak"});
  NowaEtykieta(TsOgolne, "LblSerwerFTP", "Serwer FTP:", 340, 86);
  EdSerwerFTP = NowePole(TsOgolne, "EdSerwerFTP", 450, 86, 196, 60);
  NowaEtykieta(TsOgolne, "LblPort", "Port:", 340, 112);
  EdPort = NowePole(TsOgolne, "EdPort", 450, 112, 60, 5);
  CbTrybPasywny = wybor(TsOgolne, "CbTrybPasywny", "Tryb pasywny:", 520, 113, 126);
  NowaEtykieta(TsOgolne, "LblUserID", "Użytkownik FTP:", 340, 138);
  EdUserID = NowePole(TsOgolne, "EdUserID", 450, 138, 196, 60);
  NowaEtykieta(TsOgolne, "LblPWD", "PWD:", 340, 164);
  BbPWD = new TBitBtn(this);
  BbPWD->SetName("BbPWD");
  BbPWD->SetParent(TsOgolne);
  BbPWD->SetCaption("Zmień hasło...");
  BbPWD->SetHint("Hasło konta FTP");
  BbPWD->SetShowHint(true);
  BbPWD->SetBounds(450, 162, 120, 25);
  BbPWD->OnClick = [this](TObject* s) { BbPWDClick(s); };
  NowaEtykieta(TsOgolne, "LblKatalogZdalny", "Katalog zdalny:", 340, 190);
  EdKatalogZdalny = NowePole(TsOgolne, "EdKatalogZdalny", 450, 190, 196, 60);
  NowaEtykieta(TsOgolne, "LblKatalogLokalny", "Katalog lokalny:", 340, 216);
  EdKatalogLokalny = NowePole(TsOgolne, "EdKatalogLokalny", 450, 216, 196, 60);
  NowaEtykieta(TsOgolne, "LblSterownikEDI", "Sterownik EDI:", 340, 242);
  CbSterownikEDI = NowaLista(TsOgolne, "CbSterownikEDI", 450, 242, 196, {});

  // ---- addresses
  NowaEtykieta(TsAdresy, "LblAdresy", "Adres:", 8, 8);
  CbAdresy = NowaLista(TsAdresy, "CbAdresy", 150, 8, 250, {});
  CbAdresy->SetHint("Wybór adresu kontrahenta");
  LblNrAdresu = NowaEtykieta(TsAdresy, "LblNrAdresu", "", 410, 8);
  NowaEtykieta(TsAdresy, "LblDomyslnyAdres", "Adres domyślny:", 8, 34);
  CbDomyslnyAdres = NowaLista(TsAdresy, "CbDomyslnyAdres", 150, 34, 250, {});
  CbDomyslnyAdres->SetHint("Wybór domyślnego adresu kontrahenta");
  // The three arrays run in step, and index + 1 is the address field number given to GetPoleAdresu
  // and UstawPoleAdresu. So index 0 is field 1, the text by which both address combos list an
  // address. Moving an entry here would make the edit read and write another stored field.
  const char* nazwyAdresow[8] = {"EdAdresyNazwa",   "EdAdresyUlica",   "EdAdresyKod",   "EdAdresyMiasto",
                                 "EdAdresyFax",     "EdAdresyTelefon", "EdAdresyEMail", "EdAdresyKomentarz"};
  const char* napisyAdresow[8] = {"Typ adresu:", "Ulica:", "Kod pocztowy:", "Miejscowość:",
                                  "Fax:",        "Telefon:", "EMail:",      "Komentarz:"};
  const int dlugosci[8] = {200, 250, 20, 250, 250, 250, 250, 250};
  // Row i stands at 70 + 26 * i, so the eight rows run from 70 down to 252, below the two combos
  // that choose the address.
  for (int i = 0; i < 8; ++i) {
    NowaEtykieta(TsAdresy, "", napisyAdresow[i], 8, 70 + 26 * i);
    EdAdresy[i] = NowePole(TsAdresy, nazwyAdresow[i], 150, 70 + 26 * i, 400, dlugosci[i]);
  }

  // ---- supplier
  NowaEtykieta(TsDostawca, "LblRabatDostawcy", "Nasz rabat u dostawcy [%]:", 8, 8);
  MEdRabatDostawcy = NowyEdytor(TsDostawca, "MEdRabatDostawcy", 260, 8, 80, 10);
  NowaEtykieta(TsDostawca, "LblFormaPlatDost", "Forma płatności dostawcy:", 8, 34);
  CbFormaPlatDost = NowaLista(TsDostawca, "CbFormaPlatDost", 260, 34, 160, {});
  NowaEtykieta(TsDostawca, "LblTermPlatDost", "Termin płatności dostawcy:", 8, 60);
  EdTermPlatDost = NowePole(TsDostawca, "EdTermPlatDost", 260, 60, 50, 4);
  NowaEtykieta(TsDostawca, "LblCzasRealZam", "Czas realizacji zamówienia:", 8, 86);
  EdCzasRealZam = NowePole(TsDostawca, "EdCzasRealZam", 260, 86, 50, 4);
  NowaEtykieta(TsDostawca, "LblZakBrutto", "Kwoty zakupu na fakturach:", 8, 112);
  // The position is the stored value 0, 1 or 2, as for the two lists below. The last entry must
  // stay last, because DaneDoKontrolki brings any larger stored value down to 2.
  CbZakBrutto = NowaLista(TsDostawca, "CbZakBrutto", 260, 112, 160, {"netto", "brutto", "wg. konfiguracji"});
  NowaEtykieta(TsDostawca, "LblZakPrzedRb", "Ceny zakupu na fakturach:", 8, 138);
  CbZakPrzedRb =
      NowaLista(TsDostawca, "CbZakPrzedRb", 260, 138, 160, {"po rabacie", "przed rabatem", "wg. konfiguracji"});
  NowaEtykieta(TsDostawca, "LblZakPrzeliczacWStawkach", "Przeliczać VAT w każdej stawce:", 8, 164);
  CbZakPrzeliczacWStawkach =
      NowaLista(TsDostawca, "CbZakPrzeliczacWStawkach", 260, 164, 160, {"nie", "tak", "wg. konfiguracji"});
  NowaEtykieta(TsDostawca, "LblBlokadaDostawcy", "Całkowita blokada dostaw na sklepach:", 8, 190);
  CbBlokadaDostawcy = NowaLista(TsDostawca, "CbBlokadaDostawcy", 260, 190, 80, {"nie", "TAK"});
  NowaEtykieta(TsDostawca, "LblTowaryDostawcy", "Towary dostawcy:", 8, 222);
  SbTowaryDostawcy = przycisk(TsDostawca, "SbTowaryDostawcy", "Ctrl+F6", 260, 222);

  // ---- customer
  NowaEtykieta(TsOdbiorca, "LblRabatOdbiorcy", "Ma u nas rabat [%]:", 8, 8);
  MEdRabatOdbiorcy = NowyEdytor(TsOdbiorca, "MEdRabatOdbiorcy", 220, 8, 80, 10);
  NowaEtykieta(TsOdbiorca, "LblFormaPlatOdb", "Forma płatności odbiorcy:", 8, 34);
  CbFormaPlatOdb = NowaLista(TsOdbiorca, "CbFormaPlatOdb", 220, 34, 110, {});
  NowaEtykieta(TsOdbiorca, "LblTermPlatOdb", "Termin płatności odbiorcy:", 8, 60);
  EdTermPlatOdb = NowePole(TsOdbiorca, "EdTermPlatOdb", 220, 60, 50, 4);
  NowaEtykieta(TsOdbiorca, "LblMaxPoTermPlat", "Max przekroczenie term. płatności:", 8, 86);
  EdMaxPoTermPlat = NowePole(TsOdbiorca, "EdMaxPoTermPlat", 220, 86, 50, 4);
  NowaEtykieta(TsOdbiorca, "LblMaxKredyt", "Max kredyt kupiecki:", 8, 112);
  MEdMaxKredyt = NowyEdytor(TsOdbiorca, "MEdMaxKredyt", 220, 112, 110, 16);
  NowaEtykieta(TsOdbiorca, "LblPoziomCenSprzedazy", "Domyślny poziom cen sprzedaży:", 8, 138);
  // Positions 0..3 stand for the stored price levels 1..4; the shift by one is made in
  // DaneDoKontrolki and KontrolkaDoDanych, and both must change if an entry is added.
  CbPoziomCenSprzedazy =
      NowaLista(TsOdbiorca, "CbPoziomCenSprzedazy", 220, 138, 110, {"detaliczny", "hurtowy", "nocny", "dodatkowy"});
  NowaEtykieta(TsOdbiorca, "LblKodKarty", "Nr karty stałego klienta:", 350, 8);
  EdKodKarty = NowePole(TsOdbiorca, "EdKodKarty", 510, 8, 136, 20);
  NowaEtykieta(TsOdbiorca, "LblKartaAktywna", "Karta aktywna:", 350, 34);
  CbKartaAktywna = NowaLista(TsOdbiorca, "CbKartaAktywna", 510, 34, 70, {"NIE", "TAK"});
  NowaEtykieta(TsOdbiorca, "LblTermWaznKarty", "Term. ważn.:", 350, 60);
  DtTermWaznKarty = new TDateTimePicker(this);
  DtTermWaznKarty->SetName("DtTermWaznKarty");
  DtTermWaznKarty->SetParent(TsOdbiorca);
  DtTermWaznKarty->SetBounds(510, 60, 136, 21);
  // Only leaving the picker reports a change, so the half-edited dates a user passes through while
  // typing are not stored.
  DtTermWaznKarty->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  LblPoziomRabatu = NowaEtykieta(TsOdbiorca, "LblPoziomRabatu", "Poziom rabatu:", 350, 86);
  CbPoziomRabatu = NowaLista(TsOdbiorca, "CbPoziomRabatu", 510, 86, 136, {});
  NowaEtykieta(TsOdbiorca, "LblKartaMatka", "Karta - matka:", 350, 112);
  EdKartaMatka = NowePole(TsOdbiorca, "EdKartaMatka", 510, 112, 136, 20);
  NowaEtykieta(TsOdbiorca, "LblWiek", "Wiek:", 350, 138);
  EdWiek = NowePole(TsOdbiorca, "EdWiek", 510, 138, 136, 20);
  NowaEtykieta(TsOdbiorca, "LblPunktyPocz", "Punkty pocz.:", 350, 164);
  EdPunktyPocz = NowePole(TsOdbiorca, "EdPunktyPocz", 510, 164, 136, 20);
  LblFormularzStalegoKlienta =
      NowaEtykieta(TsOdbiorca, "LblFormularzStalegoKlienta", "Tylko dane stałego klienta:", 8, 166);
  SbFormularzStalegoKlienta =
      przycisk(TsOdbiorca, "SbFormularzStalegoKlienta", "Ctrl+F7", 220, 166);
  SbFormularzStalegoKlienta->OnClick = [this](TObject* s) { SbFormularzStalegoKlientaClick(s); };
  TPanel* panOsoby = NowyPanel(this, TsOdbiorca, "PanOsoby", alNone, bvLowered);
  panOsoby->SetBounds(8, 196, 638, 176);
  HdOsoby = NowyNaglowek(this, panOsoby, "HdOsoby", alTop);
  DodajSekcje(HdOsoby, "Nazwiska", "Osoby uprawnione do odbioru faktur:", 600, maLeftTop);
  GrOsoby = NowaSiatka<TMTextGrid>(this, panOsoby, "GrOsoby", alClient);
  GrOsoby->SetHeader(HdOsoby);
  GrOsoby->SetStyle(mgsRowSelect);
  GrOsoby->SetTabStop(true);
  GrOsoby->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  GrOsoby->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrOsobyGetText(g, c, r, t); };
  GrOsoby->OnGetEditText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrOsobyGetEditText(g, c, r, t); };
  GrOsoby->OnGetEditStyle = [this](TMCustomGrid* g, int c, int r, TMEditStyle& es, bool& a) {
    GrOsobyGetEditStyle(g, c, r, es, a);
  };
  GrOsoby->OnGetAlignment = [this](TMCustomGrid* g, int c, int r, TMAlignment& a) { GrOsobyGetAlignment(g, c, r, a); };
  GrOsoby->OnGetColors = [this](TMCustomGrid* g, int c, int r, TColor& tlo, TColor& tekst, bool podswietlony) {
    GrOsobyGetColors(g, c, r, tlo, tekst, podswietlony);
  };
  // The event has one more argument than GrOsobyAcceptText takes; this adapter drops it.
  GrOsoby->OnAcceptText = [this](TMCustomGrid* g, int c, int r, const AnsiString t, int) {
    GrOsobyAcceptText(g, c, r, t);
  };
  GrOsoby->OnSelectCell = [this](TObject*) { UstawStan(); };

  // ---- producer and shop
  NowaEtykieta(TsProducent, "LblTowaryProducenta", "Towary producenta:", 8, 8);
  SbTowaryProducenta = przycisk(TsProducent, "SbTowaryProducenta", "Ctrl+F8", 150, 8);
  NowaEtykieta(TsSklep, "LblSklepParam", "Parametry:", 8, 8);
  PanSklepParam = NowyPanel(this, TsSklep, "PanSklepParam", alNone, bvLowered);
  PanSklepParam->SetBounds(8, 28, 420, 300);
  LbUzytkownicy = NowaEtykieta(TsSklep, "LbUzytkownicy", "Użytkownicy:", 440, 8);
  EdUzytkownicy = NowePole(TsSklep, "EdUzytkownicy", 440, 28, 180, 60);
  // The field only shows a description of the chosen users. The choice itself is made through
  // SbUzytkownicy, so the field is read-only and kept out of the tab order.
  EdUzytkownicy->SetReadOnly(true);
  EdUzytkownicy->SetTabStop(false);
  SbUzytkownicy = przycisk(TsSklep, "SbUzytkownicy", "Wybierz użytkowników", 624, 28);
  SbUzytkownicy->OnClick = [this](TObject* s) { SbUzytkownicyClick(s); };
  ZbudujSklepILogistyke();

  // ---- construction of the data
  FormyPlatnosci = std::make_unique<TTRVFormyPlatnosci>(Wykazy);
  FormyPlatnosci->Wczytaj();
  FormyPlatnosci->WypelnijListe(CbFormaPlatDost->GetItems(), "");
  FormyPlatnosci->WypelnijListe(CbFormaPlatOdb->GetItems(), "");

  KontaBankowe = std::make_unique<TTRVListaKontBankowych>(Wykazy);
  KontaBankowe->Wczytaj();
  CbNaszeKonto->GetItems()->Clear();
  // Position 0 means that no account is stored for the contractor, so account i of KontaBankowe
  // stands at position i + 1. DaneDoKontrolki adds this 1 and KontrolkaDoDanych takes it off;
  // every account must therefore get its entry, in order, with none skipped.
  CbNaszeKonto->GetItems()->Add("<używać domyślnego>");
  for (int i = 0; i < KontaBankowe->GetIlosc(); ++i) {
    AnsiString pozycja = Trim(KontaBankowe->GetKonto(i));
    const AnsiString bank = Trim(KontaBankowe->GetBank(i));
    // An account without a bank name is listed by its number alone, with no dangling separator.
    if (!bank.empty()) pozycja += " / " + bank;
    CbNaszeKonto->GetItems()->Add(pozycja);
  }

  CbPoziomRabatu->GetItems()->Clear();
  // The same stored number 0..9 has two readings: a card type with a name where the
  // regular-customer form is in use, a plain discount level elsewhere. Only the caption and the
  // texts differ; the positions mean the same number in both.
  if (GetKontrahent()->CzyFormularzStalegoKlienta()) {
    LblPoziomRabatu->SetCaption("Typ karty:");
    std::vector<AnsiString> nazwy;
    // The names are optional. With nothing installed the vector stays empty and the loop below
    // still adds ten entries, for example "[3] " with nothing after the bracket.
    if (NazwyTypowKart()) NazwyTypowKart()(Wykazy, nazwy);
    // Always ten entries, however many names came back, because the position is saved as the
    // level. Missing names become empty texts and surplus ones are ignored.
    for (int i = 0; i < 10; ++i)
      CbPoziomRabatu->GetItems()->Add("[" + IntToStr(i) + "] " +
                                      (i < static_cast<int>(nazwy.size()) ? nazwy[i] : AnsiString()));
  } else {
    LblPoziomRabatu->SetCaption("Poziom rabatu:");
    for (int i = 0; i < 10; ++i) CbPoziomRabatu->GetItems()->Add(IntToStr(i));
  }

  ZbudujRabaty();

  // The list of driver names and the combo grow together: name i stands at combo position i + 1,
  // behind the entry for the default driver. Here the list is empty; DaneDoKontrolki adds the name
  // a contractor has stored.
  SterownikiEDI = std::make_unique<TStringList>();
  CbSterownikEDI->GetItems()->Clear();
  CbSterownikEDI->GetItems()->Add("<domyślny wg ustawień EDI>");

  // This set and SklepSieci must be in place before CzyAtrybutEdytowalny is first asked. With the
  // initial false in SklepSieci it would skip the replication test and let a network shop edit
  // attributes that belong to the head office.
  AtrybutyReplikowane = ZbiorAtrybutowReplikowanych(Wykazy);
  int nrSklepu = 0, iloscSklepow = 0;
  // Only the yes or no answer is kept; the shop's number and the count of shops are required by
  // the call but not used.
  SklepSieci = Wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false);
  // The contractor is given no separate "regular customer" flag by this form. The tick is derived
  // once from the card code and from then on lives in the check box, where CzyStalyKlient reads
  // it. DaneDoKontrolki sets only whether the box is enabled, never its tick.
  CbStalyKlient->SetChecked(!Trim(GetKontrahent()->GetKodKarty()).empty());

  ParametryKth = new TFmTRVParametryKth(this, PanSklepParam, Wykazy, 0);
  ParametryKth->OnPobierzWartosci = [this](TObject*, TVelSetOfIntegers* w) { PobierzWartosciParametrow(w); };
  // Starts without a callback for storing. DaneDoKontrolki installs one for PanSklepParam when the
  // user may edit, and takes it away otherwise. Reading is connected before Zbuduj, so the values
  // are available while the panel is being built.
  ParametryKth->UstawOnUstawWartosci(nullptr);
  ParametryKth->Zbuduj();
}

// The lists and linked records held in plain pointers are not freed by member destruction, so the
// two helpers release them here. They run while the smart pointer members and the base form still
// exist, since those are destroyed only after this body.
TFmTRVFormularzKontrahenta::~TFmTRVFormularzKontrahenta() {
  ZwolnijRabaty();
  ZwolnijSklepILogistyke();
}

// The cast is unchecked. It holds because the constructor accepts only a TDmTRVKontrahent and
// hands that object to the base class as the element.
TDmTRVKontrahent* TFmTRVFormularzKontrahenta::GetKontrahent() const {
  return static_cast<TDmTRVKontrahent*>(Element);
}

bool TFmTRVFormularzKontrahenta::Prawo(int prawo) { return Wykazy->Baza->GetUprawnienia()->Contains(prawo); }

// Asks the check box, not the card code. Between ticking the box and typing a code the contractor
// already counts as a regular customer, which is what opens the card fields for input.
bool TFmTRVFormularzKontrahenta::CzyStalyKlient() { return CbStalyKlient->GetChecked(); }

// ---------------------------------------------------------------- rights, title

bool TFmTRVFormularzKontrahenta::CzyEdycja() {
  // An existing contractor needs right 14 and nothing else will do. For a new one any right from
  // the list is enough, so a user who holds only 82 can enter a supplier but can't change it once
  // it is saved. Which kinds that user may tick is decided separately, in DaneDoKontrolki.
  if (!Element->CzyNowy()) return Prawo(14);
  // 86 is the right of a new contractor of no kind.
  for (int p : {14, 15, 82, 83, 81, 84, 85, 86})
    if (Prawo(p)) return true;
  return false;
}

void TFmTRVFormularzKontrahenta::UstawTytul() {
  if (Element->CzyNowy())
    SetCaption("Nowy kontrahent");
  else
    SetCaption((GetKontrahent()->GetAktywny() ? "Kontrahent [" : "Usunięty kontrahent [") +
               IntToStr(Element->GetId()) + "]");
}

void TFmTRVFormularzKontrahenta::GetIkony(int& ikona1, int& ikona2) {
  ikona1 = 11;
  ikona2 = GetKontrahent()->GetAktywny() ? -1 : 0;
}

// The tests go from general to particular: the user's right, central management, a locked
// contractor, and last the attributes replicated to a network shop. The first refusal decides.
// Both directions of the binding ask here, so a rule added in this method governs the enabled
// state and the storing alike.
bool TFmTRVFormularzKontrahenta::CzyAtrybutEdytowalny(int nr) {
  if (!CzyEdycja()) return false;
  TDmTRVKontrahent* k = GetKontrahent();
  const bool nowy = Element->CzyNowy();
  int stan = 0;
  TDateTime data = 0;
  bool c1 = false, zablokowany = false, c2 = false;
  // Of the values read back only zablokowany is used; the others are there because the call fills
  // them.
  k->OdczytajKCStatus(stan, data, c1, zablokowany, c2);
  // May be null, so each test of a management flag checks the pointer first. Without the object
  // the central management rules don't apply, but the lock test further down still does.
  TTRVKontrolaCentralna* kc = Wykazy->KontrolaCentralna;
  if (kc && kc->ZarzDostK) {
    // While suppliers are managed centrally, nobody can change the supplier kind (15), not even on
    // a new contractor. An existing supplier also has the tax id (9) fixed, and when locked every
    // attribute.
    if (nr == 15) return false;
    if (!nowy && k->GetDostawca() && (zablokowany || nr == 9)) return false;
  }
  if (kc && kc->ZarzOdbK) {
    // The same pattern for customers: the customer kind (24) and the card code (31) are closed
    // outright, the tax id (9) for existing customers, everything for locked ones. A contractor
    // that is both supplier and customer must pass both blocks.
    if (nr == 24 || nr == 31) return false;
    if (!nowy && k->GetOdbiorca() && (zablokowany || nr == 9)) return false;
  }
  // The lock also holds without central management, but only for customers and for contractors
  // with a card code. A locked contractor that is only a supplier is stopped solely by the
  // supplier block above.
  if (!nowy && (k->GetOdbiorca() || !Trim(k->GetKodKarty()).empty()) && zablokowany) return false;
  if (kc && kc->ZarzTowK && nr == 23) return false;
  // Replication matters only for existing contractors in a network shop. A new contractor, or any
  // contractor outside such a shop, is editable once the tests above have passed.
  if (nowy || !SklepSieci) return true;
  // The card attributes 31..36 stay open in a shop as long as the contractor had no earlier card
  // code, so a shop can issue a first card even where those attributes are replicated. Once an
  // earlier code exists, the replication set decides.
  if (nr >= 31 && nr <= 36 && Trim(k->GetPoprzedniKodKarty()).empty()) return true;
  // The range is checked before test is called, so the set is never asked about an index it
  // doesn't have. A number outside it counts as not replicated and is therefore editable.
  return !(nr >= 0 && nr < static_cast<int>(AtrybutyReplikowane.size()) && AtrybutyReplikowane.test(nr));
}

// ---------------------------------------------------------------- refresh, messages

void TFmTRVFormularzKontrahenta::UstawZakladki() {
  // Tab visibility is worked out from the contractor's kinds as a whole, so a refresh of any one
  // kind tab can call this and bring all of them up to date. The customer tab also appears for a
  // regular customer who isn't marked as a customer, because the card fields are on it.
  TDmTRVKontrahent* k = GetKontrahent();
  TsDostawca->SetTabVisible(k->GetDostawca());
  TsOdbiorca->SetTabVisible(k->GetOdbiorca() || CzyStalyKlient());
  TsProducent->SetTabVisible(k->GetProducent());
  TsSklep->SetTabVisible(k->CzySklep());
  // Customer producer discounts, chosen-goods discounts or fixed prices.
  bool rabatyDodatkowe = false;
  // One non-zero setting out of the three is enough, and once one is found the rest are not read.
  // Even then the discounts tab needs the customer kind; a card alone doesn't show it.
  for (int nr : {135, 136, 137}) rabatyDodatkowe = rabatyDodatkowe || Wykazy->GetParam(nr, true)->GetAsInteger() != 0;
  TsRabaty->SetTabVisible(k->GetOdbiorca() && rabatyDodatkowe);
  SbTowaryDostawcy->SetEnabled(!Element->CzyNowy() && k->GetDostawca());
  SbTowaryProducenta->SetEnabled(!Element->CzyNowy() && k->GetProducent());
}

void TFmTRVFormularzKontrahenta::OdswiezKontrolki() {
  // The base refresh runs first because it can change which tabs are visible, and the page is
  // chosen by that visibility. The page of the focused control is kept if it still shows;
  // otherwise the general tab comes up, so the form never stays on a hidden page.
  TFmTRVFormularzElementu::OdswiezKontrolki();
  TTabSheet* strona = StronaKontrolki(GetAktywnaKontrolka());
  PgCtrl->SetActivePage(strona && strona->GetTabVisible() ? strona : TsOgolne);
}

void TFmTRVFormularzKontrahenta::PokazZakladkeOdbiorcy() {
  if (!TsOdbiorca->GetTabVisible()) return;
  PgCtrl->SetActivePage(TsOdbiorca);
  // Called directly because setting the page from code does not raise OnChange, and without it the
  // focus would stay outside the page now shown.
  PgCtrlChange(PgCtrl);
}

// The row is posted, not set at once, so the selection moves only after the grid has finished the
// event it is in. The row number travels in LParam.
void TFmTRVFormularzKontrahenta::PokazOsobe(int wiersz) { PostMessage(this, WM_POKAZ_OSOBE, 0, wiersz); }

// The focus is moved by a posted message, after the page control has completed its own change of
// page.
void TFmTRVFormularzKontrahenta::PgCtrlChange(TObject*) { PostMessage(this, WM_POKAZ_ZAKLADKE, 0, 0); }

void TFmTRVFormularzKontrahenta::Dispatch(TMessage& Message) {
  // The form's two messages end here and don't reach the base class; everything else does.
  if (Message.Msg == WM_POKAZ_OSOBE) {
    WMPokazOsobe(Message);
    return;
  }
  if (Message.Msg == WM_POKAZ_ZAKLADKE) {
    WMPokazZakladke(Message);
    return;
  }
  TFmTRVFormularzElementu::Dispatch(Message);
}

void TFmTRVFormularzKontrahenta::WMPokazOsobe(TMessage& Message) {
  Message.Result = 0;
  // The row count is read on arrival, since rows may have come or gone after the message was
  // posted. With 3 rows, 7 selects row 2 and -1 selects row 0. The test for no rows must come
  // first, because the clamp needs an upper bound that isn't below zero.
  const int wierszy = GrOsoby->GetRows();
  if (wierszy <= 0) return;
  GrOsoby->SetSelRow(std::clamp(static_cast<int>(Message.LParam), 0, wierszy - 1));
}

void TFmTRVFormularzKontrahenta::WMPokazZakladke(TMessage& Message) {
  Message.Result = 0;
  TTabSheet* strona = PgCtrl->GetActivePage();
  // When the focused control is already on the active page it is left alone, so a user who clicked
  // straight into a field isn't thrown back to the first one. A page without a control to focus
  // also leaves the focus where it is.
  if (!strona || StronaKontrolki(GetAktywnaKontrolka()) == strona) return;
  if (TWinControl* k = PierwszaKontrolkaStrony(strona)) AktywujKontrolke(k);
}

// ---------------------------------------------------------------- the shop tab

void TFmTRVFormularzKontrahenta::PobierzWartosciParametrow(TVelSetOfIntegers* wartosci) {
  // The panel gets a copy of the values, so what happens to its set doesn't touch the contractor
  // until UstawWartosciParametrow copies a set back.
  wartosci->CopySet(GetKontrahent()->GetWartosciParametrow());
}

void TFmTRVFormularzKontrahenta::UstawWartosciParametrow(TVelSetOfIntegers* wartosci) {
  // Replaces the contractor's whole set, so the caller has to pass all the values and not just the
  // changed ones.
  GetKontrahent()->GetWartosciParametrow()->CopySet(wartosci);
}

void TFmTRVFormularzKontrahenta::SbUzytkownicyClick(TObject*) {
  EdytujUzytkownikowSklepu(GetKontrahent());
  DaneDoKontrolki(EdUzytkownicy);
}

void TFmTRVFormularzKontrahenta::BbPWDClick(TObject*) {
  // The tag is the result of the click: 0 on every way out, 1 only when a new password has been
  // stored. EnterWKontrolce reads it right after the call to decide whether the focus moves on, so
  // it has to be cleared before the first return.
  BbPWD->SetTag(0);
  if (!CzyEdycja()) return;
  // Without the key text no program could read a stored password.
  if (KluczHaslaFtp().empty()) {
    Application->MessageBox("Brak klucza haseł FTP w ustawieniach instalacji.", "Uwaga", MB_OK | MB_ICONWARNING);
    return;
  }
  TDmTRVKontrahent* k = GetKontrahent();
  AnsiString serwer, uzytkownik, haslo;
  int port = -1;
  bool pasywny = false;
  // Server, port, mode, user and password share one stored text (description 1). The other four
  // are read first, so that they can be written back unchanged together with the new password.
  OdczytajDaneFTP(serwer, port, pasywny, uzytkownik, haslo, k->GetOpis(1));
  // The stored password is dropped before the dialog opens, so the dialog starts from an empty
  // text.
  haslo.clear();
  if (!PodajHasloFtp(haslo)) return;
  const AnsiString nowy = ZakodujDaneFTP(serwer, port, pasywny, uzytkownik, haslo);
  haslo.clear();
  SprawdzDlugoscDanychFTP(nowy, "Hasło FTP");
  k->UstawOpis(1, nowy);
  BbPWD->SetTag(1);
  // While the form is committing all its controls, the other FTP fields may still hold typed text
  // that hasn't been stored; showing the stored values now would overwrite it.
  if (WTrakcieZatwierdzania) return;
  for (TControl* c : std::initializer_list<TControl*>{EdSerwerFTP, EdPort, CbTrybPasywny, EdUserID}) DaneDoKontrolki(c);
}

void TFmTRVFormularzKontrahenta::SbFormularzStalegoKlientaClick(TObject*) {
  SbFormularzStalegoKlienta->SetTag(0);
  TDmTRVKontrahent* k = GetKontrahent();
  if (PgCtrl->GetActivePage() != TsOdbiorca || !k->CzyFormularzStalegoKlienta() || !CzyStalyKlient()) return;
  // The typed values are committed before the card code is tested, because the code may just have
  // been entered in the field that still has the focus.
  ZatwierdzKontrolki();
  if (!Trim(k->GetKodKarty()).empty()) {
    // The flag is set on the contractor, which outlives this form, before mrRetry closes it. It
    // requires a non-empty card code; ticking the box alone isn't enough.
    k->TrybStalegoKlienta = true;
    SetModalResult(mrRetry);
    return;
  }
  // Only a user who may enter a card code is asked for one. For others the click simply has no
  // effect.
  if (CzyAtrybutEdytowalny(31)) {
    AktywujKontrolke(EdKodKarty);
    Application->MessageBox("Nie wpisano nr karty stałego klienta", "Dane stałego klienta", MB_OK | MB_ICONWARNING);
  }
}

// ---------------------------------------------------------------- binding

void TFmTRVFormularzKontrahenta::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  TDmTRVKontrahent* k = GetKontrahent();
  // A discount of zero is shown as an empty field, but opening the editor gives its full text. The
  // display form is the shorter one with two places, the edit form keeps the value as the discount
  // object writes it.
  if (kontrolka == MEdRabatDostawcy || kontrolka == MEdRabatOdbiorcy) {
    TTRVRabatKontrahenta rabat;
    rabat.SetWartosc(kontrolka == MEdRabatDostawcy ? k->GetRabatDost() : k->GetRabatOdb());
    if (doWyswietlenia)
      tekst = rabat.GetWartosc() > 0 ? rabat.GetTekstDwaMiejsca() : AnsiString();
    else
      tekst = rabat.GetTekst();
  } else if (kontrolka == MEdMaxKredyt) {
    // A credit of zero or less gives an empty text both for display and for editing.
    tekst = k->GetMaxKredyt() > 0 ? KwotaNaTekst(doWyswietlenia, k->GetMaxKredyt()) : AnsiString();
  } else if (kontrolka == MEdKosztDostawy || kontrolka == MEdKosztPobrania) {
    Extended x = 0;
    // The delivery and collection costs are kept as texts (descriptions 68 and 69). One that can't
    // be read as a number shows as empty instead of stopping the form with an error.
    tekst = LiczbaZPola(k->GetOpis(kontrolka == MEdKosztDostawy ? 68 : 69), x) ? KwotaNaTekst(doWyswietlenia, x)
                                                                                  : AnsiString();
  }
  TFmTRVFormularzElementu::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Carries one control's value from the contractor to the screen and sets whether it can be edited.
// The first matching branch does the work, then the common part for TMEditor and the base class
// run for every control. Values are read afresh on each call, so after changing the contractor it
// is enough to call this for the controls that depend on the change.
void TFmTRVFormularzKontrahenta::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVKontrahent* k = GetKontrahent();
  const bool ed = CzyEdycja();
  const bool karta = CzyStalyKlient();
  const auto tekst = [&](TEdit* e, const AnsiString& t, bool wlaczony) {
    e->SetText(t);
    e->SetEnabled(wlaczony);
  };
  // An index the list doesn't have shows no selection: a stored payment form 7 with 5 entries in
  // the list leaves the combo blank.
  const auto pozycja = [&](TTRVComboBox* c, int i, bool wlaczony) {
    c->SetItemIndex(i >= 0 && i < c->GetItems()->GetCount() ? i : -1);
    c->SetEnabled(wlaczony);
  };
  const auto ftp = [&](AnsiString& serwer, int& port, bool& pasywny, AnsiString& uzytkownik) {
    AnsiString haslo;
    OdczytajDaneFTP(serwer, port, pasywny, uzytkownik, haslo, k->GetOpis(1));
  };
  // Rights 14 and 15 cover every kind; otherwise the right of that kind is needed. It is used
  // together with CzyAtrybutEdytowalny, so a user with only 82 can tick the supplier box on a new
  // contractor but not the customer box.
  const auto prawoRodzaju = [&](int prawo) { return Prawo(14) || Prawo(15) || Prawo(prawo); };

  // Controls of the shop and logistics tabs are handled in their own method. The empty branch only
  // ends the chain for them; the code after it still runs.
  if (DaneDoKontrolkiSklepu(kontrolka)) {
  } else if (kontrolka == PgCtrl || kontrolka == TsDostawca || kontrolka == TsOdbiorca || kontrolka == TsRabaty ||
             kontrolka == TsProducent || kontrolka == TsSklep) {
    UstawZakladki();
  } else if (kontrolka == EdNazwa) {
    tekst(EdNazwa, k->GetNazwa(), CzyAtrybutEdytowalny(0));
  } else if (kontrolka == EdSkrot) {
    tekst(EdSkrot, k->GetSkrot(), CzyAtrybutEdytowalny(2));
  } else if (kontrolka == CbStaly) {
    pozycja(CbStaly, k->GetStaly(), CzyAtrybutEdytowalny(10));
  } else if (kontrolka == EdNaPrzelewie1) {
    tekst(EdNaPrzelewie1, k->GetNaPrzelewie1(), CzyAtrybutEdytowalny(1));
  } else if (kontrolka == EdNaPrzelewie2) {
    tekst(EdNaPrzelewie2, k->GetNaPrzelewie2(), CzyAtrybutEdytowalny(1));
  } else if (kontrolka == CbDostawca) {
    CbDostawca->SetChecked(k->GetDostawca());
    CbDostawca->SetEnabled(CzyAtrybutEdytowalny(15) && prawoRodzaju(82));
  } else if (kontrolka == CbOdbiorca) {
    CbOdbiorca->SetChecked(k->GetOdbiorca());
    CbOdbiorca->SetEnabled(CzyAtrybutEdytowalny(24) && prawoRodzaju(83));
  } else if (kontrolka == CbStalyKlient) {
    CbStalyKlient->SetEnabled(CzyAtrybutEdytowalny(31) && prawoRodzaju(84));
  } else if (kontrolka == CbProducent) {
    CbProducent->SetChecked(k->GetProducent());
    CbProducent->SetEnabled(CzyAtrybutEdytowalny(23) && prawoRodzaju(81));
  } else if (kontrolka == CbSklep) {
    CbSklep->SetChecked(k->CzySklep());
    // The shop kind follows the central management of customers too. CzyAtrybutEdytowalny has no
    // such rule for attribute 37, so it is added here.
    const bool zarzOdb = Wykazy->KontrolaCentralna && Wykazy->KontrolaCentralna->ZarzOdbK;
    CbSklep->SetEnabled(!zarzOdb && CzyAtrybutEdytowalny(37) && prawoRodzaju(85));
  } else if (kontrolka == EdUlica || kontrolka == EdKod || kontrolka == EdMiasto) {
    auto* e = static_cast<TEdit*>(kontrolka);
    tekst(e, e == EdUlica ? k->GetUlica() : e == EdKod ? k->GetKod() : k->GetMiasto(), CzyAtrybutEdytowalny(3));
  } else if (kontrolka == EdTelefon) {
    tekst(EdTelefon, k->GetTelefon(), CzyAtrybutEdytowalny(4));
  } else if (kontrolka == EdFax) {
    tekst(EdFax, k->GetFax(), CzyAtrybutEdytowalny(5));
  } else if (kontrolka == EdEMail) {
    tekst(EdEMail, k->GetEMail(), CzyAtrybutEdytowalny(6));
  } else if (kontrolka == EdBank) {
    tekst(EdBank, k->GetBank(), CzyAtrybutEdytowalny(7));
  } else if (kontrolka == EdKonto) {
    tekst(EdKonto, k->GetKonto(), CzyAtrybutEdytowalny(7));
  } else if (kontrolka == EdNIP) {
    tekst(EdNIP, k->GetNIP(), CzyAtrybutEdytowalny(9));
  } else if (kontrolka == EdNrAnalityki) {
    tekst(EdNrAnalityki, k->GetNrAnalityki(), CzyAtrybutEdytowalny(11));
  } else if (kontrolka == EdKodKontrahenta) {
    tekst(EdKodKontrahenta, k->GetKodKontr(), CzyAtrybutEdytowalny(12));
  } else if (kontrolka == CbZakladPracyChronionej) {
    pozycja(CbZakladPracyChronionej, k->GetZakPracChron() ? 1 : 0, CzyAtrybutEdytowalny(13));
  } else if (kontrolka == CbNaszeKonto) {
    // The contractor stores the account number, not its position, so the choice survives a
    // reordering of the accounts. A match at index 1 gives position 2. A number that is empty or
    // no longer in the list gives position 0, the default account.
    const AnsiString konto = k->GetOpis(7);
    int i = 0;
    for (int j = 0; j < KontaBankowe->GetIlosc(); ++j)
      if (Trim(KontaBankowe->GetKonto(j)) == konto) {
        i = j + 1;
        break;
      }
    pozycja(CbNaszeKonto, i, CzyAtrybutEdytowalny(8));
  } else if (kontrolka == EdSerwerFTP || kontrolka == EdUserID || kontrolka == EdPort || kontrolka == CbTrybPasywny) {
    AnsiString serwer, uzytkownik;
    int port = -1;
    bool pasywny = false;
    ftp(serwer, port, pasywny, uzytkownik);
    if (kontrolka == EdSerwerFTP) tekst(EdSerwerFTP, serwer, ed);
    if (kontrolka == EdUserID) tekst(EdUserID, uzytkownik, ed);
    // A negative port means none is stored and is shown as an empty field; ZapiszPoleFTP turns an
    // empty field back into -1.
    if (kontrolka == EdPort) tekst(EdPort, port < 0 ? AnsiString() : IntToStr(port), ed);
    if (kontrolka == CbTrybPasywny) {
      CbTrybPasywny->SetChecked(pasywny);
      CbTrybPasywny->SetEnabled(ed);
    }
  } else if (kontrolka == BbPWD) {
    BbPWD->SetEnabled(ed);
  } else if (kontrolka == EdKatalogZdalny) {
    tekst(EdKatalogZdalny, k->GetOpis(3), ed);
  } else if (kontrolka == EdKatalogLokalny) {
    tekst(EdKatalogLokalny, NormalizujKatalogLokalny(k->GetOpis(2)), ed);
  } else if (kontrolka == CbSterownikEDI) {
    // An empty name selects position 0, the default driver. Otherwise names are compared without
    // regard to case or surrounding blanks, and the first match wins.
    const AnsiString nazwa = k->GetOpis(4);
    int i = 0;
    if (!nazwa.empty()) {
      i = -1;
      for (int j = 0; j < SterownikiEDI->GetCount() && i < 0; ++j)
        if (UpperCase(Trim(SterownikiEDI->GetStrings(j))) == UpperCase(Trim(nazwa))) i = j + 1;
      if (i < 0) {
        // A stored driver missing from the list is added to both the list and the combo, so that
        // it can be displayed and saved back instead of being lost. With an empty list it becomes
        // name 0 and combo position 1. The next refresh finds it and doesn't add it again.
        SterownikiEDI->Add(nazwa);
        CbSterownikEDI->GetItems()->Add("[" + nazwa + "]");
        i = CbSterownikEDI->GetItems()->GetCount() - 1;
      }
    }
    CbSterownikEDI->SetItemIndex(i);
  } else if (kontrolka == CbAdresy) {
    // The old index and count are taken before the list is cleared, since they are all that tells
    // what has changed. After the rebuild they are used to keep the user on a sensible address.
    const int staryIndeks = CbAdresy->GetItemIndex();
    const int staraIlosc = CbAdresy->GetItems()->GetCount();
    CbAdresy->GetItems()->Clear();
    const int n = IloscAdresowDodatkowych(k->GetOpis(61), 0);
    for (int i = 0; i < n; ++i) CbAdresy->GetItems()->Add(k->GetPoleAdresu(i, 1));
    int indeks = -1;
    if (n > 0) {
      // A list that was empty selects the first address, and one address more selects the new last
      // one. After a removal the selection moves back only if it fell off the end: with 3
      // addresses and index 2, removing one gives index 1. In other cases the index stays if it is
      // still in range, otherwise nothing is selected.
      if (staraIlosc == 0)
        indeks = 0;
      else if (n - 1 == staraIlosc)
        indeks = n - 1;
      else if (n + 1 == staraIlosc && staryIndeks >= n)
        indeks = n - 1;
      else if (staryIndeks >= 0 && staryIndeks < n)
        indeks = staryIndeks;
    }
    CbAdresy->SetItemIndex(indeks);
    // The eight fields show the selected address, so they have to be refreshed after the index is
    // set.
    for (TEdit* e : EdAdresy) DaneDoKontrolki(e);
  } else if (kontrolka == CbDomyslnyAdres) {
    CbDomyslnyAdres->GetItems()->Clear();
    // At least one entry is listed even when the stored count is empty, unreadable or zero, so
    // address 0 can be chosen as the default. This differs from CbAdresy, which is empty in those
    // cases.
    const int n = std::max(1, IloscAdresowDodatkowych(k->GetOpis(61), 1));
    for (int i = 0; i < n; ++i) CbDomyslnyAdres->GetItems()->Add(k->GetPoleAdresu(i, 1));
    const AnsiString domyslny = k->GetOpis(62);
    // The stored default is an index counted from 0. An empty or unreadable text, or an index
    // beyond the list, leaves the default unselected.
    const int i = domyslny.empty() ? -1 : Liczba(domyslny, -1);
    CbDomyslnyAdres->SetItemIndex(i >= 0 && i < n ? i : -1);
  } else if (const auto it = std::find(std::begin(EdAdresy), std::end(EdAdresy), kontrolka);
             it != std::end(EdAdresy)) {
    // The position in the array gives the field number: the first edit is field 1, the last field
    // 8. With no address selected all of them show an empty text. The label beside the combo
    // counts from 1, so index 0 shows "1".
    const int pole = static_cast<int>(it - std::begin(EdAdresy)) + 1;
    const int nr = CbAdresy->GetItemIndex();
    tekst(*it, nr >= 0 ? k->GetPoleAdresu(nr, pole) : AnsiString(), ed);
    if (pole == 1) LblNrAdresu->SetCaption(nr >= 0 ? IntToStr(nr + 1) : AnsiString());
  } else if (kontrolka == MEdRabatDostawcy || kontrolka == MEdRabatOdbiorcy || kontrolka == MEdMaxKredyt) {
    auto* e = static_cast<TMEditor*>(kontrolka);
    AnsiString t;
    GetTekstKontrolki(t, e, false);
    e->SetText(t);
    const bool odbiorca = k->GetOdbiorca();
    // The customer discount is open to regular customers as well, while the credit limit requires
    // the customer kind. KontrolkaDoDanych applies the same conditions when storing, and the two
    // must stay alike.
    e->SetEnabled(kontrolka == MEdRabatDostawcy   ? CzyAtrybutEdytowalny(16)
                  : kontrolka == MEdRabatOdbiorcy ? CzyAtrybutEdytowalny(25) && (odbiorca || karta)
                                                  : CzyAtrybutEdytowalny(28) && odbiorca);
  } else if (kontrolka == CbFormaPlatDost) {
    pozycja(CbFormaPlatDost, k->GetFormaPlatDost(), CzyAtrybutEdytowalny(17));
  } else if (kontrolka == EdTermPlatDost) {
    tekst(EdTermPlatDost, IntToStr(k->GetTermPlatDost()), CzyAtrybutEdytowalny(18));
  } else if (kontrolka == EdCzasRealZam) {
    tekst(EdCzasRealZam, IntToStr(k->GetCzasRealZam()), CzyAtrybutEdytowalny(19));
  } else if (kontrolka == CbZakBrutto) {
    // Any stored value above 2 is shown as the third entry, the one that follows the
    // configuration. The same holds for the next two lists.
    pozycja(CbZakBrutto, std::min<int>(k->GetZakBrutto(), 2), CzyAtrybutEdytowalny(20));
  } else if (kontrolka == CbZakPrzedRb) {
    pozycja(CbZakPrzedRb, std::min<int>(k->GetZakPrzedRb(), 2), CzyAtrybutEdytowalny(22));
  } else if (kontrolka == CbZakPrzeliczacWStawkach) {
    pozycja(CbZakPrzeliczacWStawkach, std::min<int>(k->GetZakPrzeliczacWStawkach(), 2), CzyAtrybutEdytowalny(21));
  } else if (kontrolka == CbBlokadaDostawcy) {
    int ile = 0;
    // Attribute numbers play no part here: besides the general right to edit, only the head office
    // can block a supplier.
    pozycja(CbBlokadaDostawcy, k->GetBlokadaDostawcy() ? 1 : 0, ed && Wykazy->CzyCentralaSieci(ile, false));
  } else if (kontrolka == CbFormaPlatOdb) {
    pozycja(CbFormaPlatOdb, k->GetFormaPlatOdb(), CzyAtrybutEdytowalny(26) && k->GetOdbiorca());
  } else if (kontrolka == EdTermPlatOdb) {
    tekst(EdTermPlatOdb, IntToStr(k->GetTermPlatOdb()), CzyAtrybutEdytowalny(27) && k->GetOdbiorca());
  } else if (kontrolka == EdMaxPoTermPlat) {
    const int n = k->GetMaxPoTermPlat();
    // A negative number of days stands for "not set" and is shown as an empty field. An empty
    // field is stored as -1 again, so zero days remains a value of its own.
    tekst(EdMaxPoTermPlat, n < 0 ? AnsiString() : IntToStr(n), CzyAtrybutEdytowalny(29) && k->GetOdbiorca());
  } else if (kontrolka == CbPoziomCenSprzedazy) {
    const int p = k->GetPoziomCenSprzedazy();
    // The stored levels 2, 3 and 4 become positions 1, 2 and 3; everything else, such as 0 or 1,
    // shows the retail price.
    pozycja(CbPoziomCenSprzedazy, p >= 2 && p <= 4 ? p - 1 : 0, CzyAtrybutEdytowalny(30) && k->GetOdbiorca());
  } else if (kontrolka == EdKodKarty) {
    // Unlike the other card fields, this one doesn't require the regular-customer tick. A code can
    // be typed first, and ZmienKodKarty then offers to set the tick.
    tekst(EdKodKarty, k->GetKodKarty(), CzyAtrybutEdytowalny(31) && prawoRodzaju(84));
  } else if (kontrolka == CbKartaAktywna) {
    pozycja(CbKartaAktywna, k->GetKartaAktywna() ? 1 : 0, CzyAtrybutEdytowalny(32) && karta);
    // The button that opens the regular-customer form is refreshed together with this field, so a
    // refresh of CbKartaAktywna is also what updates the button after the tick changes.
    const bool typyKart = k->CzyFormularzStalegoKlienta();
    LblFormularzStalegoKlienta->SetVisible(typyKart);
    SbFormularzStalegoKlienta->SetVisible(typyKart);
    SbFormularzStalegoKlienta->SetEnabled(typyKart && karta);
  } else if (kontrolka == DtTermWaznKarty) {
    DtTermWaznKarty->SetDate(k->GetTermWaznKarty());
    DtTermWaznKarty->SetEnabled(CzyAtrybutEdytowalny(33) && karta);
  } else if (kontrolka == CbPoziomRabatu) {
    pozycja(CbPoziomRabatu, k->GetPoziomRabatu(), CzyAtrybutEdytowalny(34) && karta);
  } else if (kontrolka == EdKartaMatka) {
    tekst(EdKartaMatka, k->GetOpis(6), CzyAtrybutEdytowalny(36) && karta);
  } else if (kontrolka == EdWiek) {
    tekst(EdWiek, k->GetOpis(5), CzyAtrybutEdytowalny(35) && karta);
  } else if (kontrolka == EdPunktyPocz) {
    int ile = 0;
    const bool centrala = Wykazy->CzyCentralaSieci(ile, false);
    // Counted at the head office (1) or in the shops (0); any other value: nowhere.
    const int gdzie = Wykazy->GetParam(222, true)->GetAsInteger();
    const AnsiString punkty = k->GetOpis(8);
    // Needs right 76 and the place where points are counted. With setting 222 at 0 the field opens
    // in a shop and stays closed at the head office; with 1 it is the other way round; any other
    // value closes it everywhere. A contractor without stored points shows 0.
    tekst(EdPunktyPocz, punkty.empty() ? AnsiString("0") : punkty,
          Prawo(76) && ((centrala && gdzie == 1) || (!centrala && gdzie == 0)));
  } else if (kontrolka == GrOsoby) {
    // The font is copied from the parent before the grey is applied, which also undoes the grey of
    // an earlier refresh when editing is allowed again.
    GrOsoby->GetFont()->Assign(GrOsoby->GetParent()->GetFont());
    if (!ed) GrOsoby->GetFont()->SetColor(clGrayText);
    GrOsoby->SetMode(ed ? mgmPreferEdit : mgmStatic);
    GrOsoby->SetReadOnly(!ed);
    // When editing is allowed there is one extra empty row for entering a new person: two persons
    // give three rows, or two when the form is read-only.
    GrOsoby->SetRows(k->GetIloscOsob() + (ed ? 1 : 0));
    GrOsoby->Invalidate();
  } else if (kontrolka == GrProducenci || kontrolka == GrDostProd || kontrolka == GrTowary) {
    auto* g = static_cast<TMDataGrid*>(kontrolka);
    g->SetMode(ed ? mgmNormal : mgmStatic);
    g->SetReadOnly(!ed);
    g->Invalidate();
  } else if (kontrolka == CbTowProd) {
    int i = 0;
    if (FiltrProducenta >= 0 && ListaProducentow) {
      TMCustomDataSet* q = ListaProducentow->Query;
      // The search moves the current row of the producer list, so scrolling updates are held back
      // while it runs. The block must be ended on both paths, which is why the exception is
      // caught, the block ended and the exception thrown on.
      q->BeginScrollUpdate();
      try {
        // Producer index i stands at combo position i + 1; position 0 means no filter and is also
        // the result when the producer isn't found.
        if (ListaProducentow->Znajdz(FiltrProducenta, -1)) i = ListaProducentow->GetIndeks() + 1;
      } catch (...) {
        q->EndScrollUpdate();
        throw;
      }
      q->EndScrollUpdate();
    }
    CbTowProd->SetItemIndex(i < CbTowProd->GetItems()->GetCount() ? i : 0);
  } else if (kontrolka == EdUzytkownicy) {
    AnsiString etykieta, opis;
    OpisUzytkownikowSklepu(k, etykieta, opis);
    LbUzytkownicy->SetCaption(etykieta);
    EdUzytkownicy->SetText(opis);
  } else if (kontrolka == PanSklepParam) {
    // The callback is the way changes in the panel reach the contractor's parameter values.
    // Without the right to edit it is removed.
    if (ed)
      ParametryKth->UstawOnUstawWartosci([this](TObject*, TVelSetOfIntegers* w) { UstawWartosciParametrow(w); });
    else
      ParametryKth->UstawOnUstawWartosci(nullptr);
  }
  // A single-field editor: grey text while disabled, its background the window's.
  if (auto* e = dynamic_cast<TMEditor*>(kontrolka)) {
    // Runs after the branch above has set the enabled state, because the colour depends on it. The
    // parent's font is taken first so that the grey doesn't stick once the editor is enabled
    // again.
    e->GetFont()->Assign(e->GetParent()->GetFont());
    if (!e->GetEnabled()) e->GetFont()->SetColor(clGrayText);
    e->SetColor(clWindow);
    e->Invalidate();
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

// The FTP values share one stored text, so changing one field means reading all, replacing one and
// storing the whole. The values as read are kept beside the new ones to see whether anything
// really changed.
void TFmTRVFormularzKontrahenta::ZapiszPoleFTP(TWinControl* kontrolka) {
  TDmTRVKontrahent* k = GetKontrahent();
  const AnsiString stary = k->GetOpis(1);
  AnsiString serwer, uzytkownik, haslo;
  int port = -1;
  bool pasywny = false;
  OdczytajDaneFTP(serwer, port, pasywny, uzytkownik, haslo, stary);
  haslo.clear();
  const AnsiString serwerByl = serwer, uzytkownikByl = uzytkownik;
  const int portByl = port;
  const bool pasywnyByl = pasywny;
  if (kontrolka == EdSerwerFTP) serwer = Trim(EdSerwerFTP->GetText());
  if (kontrolka == EdUserID) uzytkownik = Trim(EdUserID->GetText());
  // An empty field removes the port (-1). A text that isn't a number keeps the stored one: with
  // port 21 stored, "21x" leaves 21, and nothing is written because nothing changed.
  if (kontrolka == EdPort) port = Trim(EdPort->GetText()).empty() ? -1 : Liczba(EdPort->GetText(), port);
  if (kontrolka == CbTrybPasywny) pasywny = CbTrybPasywny->GetChecked();
  // A control that shows what is stored leaves the stored text as it is.
  if (serwer == serwerByl && uzytkownik == uzytkownikByl && port == portByl && pasywny == pasywnyByl) return;
  // The old text is passed along because the password isn't among the arguments: it has already
  // been dropped above, and only the old text still carries it.
  const AnsiString nowy = ZmienDaneFTP(stary, serwer, port, pasywny, uzytkownik);
  SprawdzDlugoscDanychFTP(nowy, kontrolka == EdUserID ? "Użytkownik FTP"
                                : kontrolka == EdPort  ? "Port"
                                : kontrolka == CbTrybPasywny ? "Tryb pasywny"
                                                             : "Serwer FTP");
  k->UstawOpis(1, nowy);
  // The fields not being edited are shown again from the stored text, except during a commit of
  // all controls, when they may hold input still waiting to be stored.
  if (WTrakcieZatwierdzania) return;
  for (TControl* c : std::initializer_list<TControl*>{EdSerwerFTP, EdPort, CbTrybPasywny, EdUserID})
    if (c != kontrolka) DaneDoKontrolki(c);
}

// Most code changes just go into the contractor and wait for the normal save. Replacing one code
// by another on a saved contractor that may have points is different: after the user agrees it
// saves at once, together with the points. A refusal puts the old code back in the field and
// changes nothing.
void TFmTRVFormularzKontrahenta::ZmienKodKarty() {
  TDmTRVKontrahent* k = GetKontrahent();
  AnsiString nowy = Trim(EdKodKarty->GetText());
  // A code without the regular-customer tick needs a decision. Yes sets the tick and goes on with
  // the code; No drops what was typed and goes on with an empty code.
  if (!nowy.empty() && !CzyStalyKlient()) {
    if (Application->MessageBox("Wpisano kod karty, ale nie zaznaczono że kontrahent jest stałym klientem.\r\n"
                                "Czy zaznaczyć teraz ten atrybut kontrahenta ?",
                                "Nie stały klient", MB_YESNO | MB_ICONQUESTION) == IDYES)
      CbStalyKlient->SetChecked(true);
    else
      nowy = "";
  }
  const AnsiString stary = k->GetKodKarty();
  // All parts must hold for the immediate save. A first code, a cleared code, an unchanged code or
  // a new contractor goes straight to the assignment at the end, as does a contractor with no
  // points when no loyalty rules exist.
  if (!stary.empty() && !nowy.empty() && stary != nowy && !Element->CzyNowy() &&
      (k->GetPunktyPocz() != 0 || CzySaRegulyLojalnosciowe(Wykazy))) {
    if (Application->MessageBox(
            "Zmiana kodu karty spowoduje przepisanie punktów ze starej karty do wartości początkowej punktów nowej "
            "karty.\n"
            "Jeśli nie ma pewności, że ilość punktów starej karty jest aktualna zaleca się anulowanie tej operacji i "
            "przeprowadzenie naliczania punktów.\n\n"
            "Zatwierdzenie tej operacji spowoduje zapisanie zmienionych danych kontrahenta.\n\n"
            "Wykonać zmianę kodu karty?",
            "Zmiana kodu karty", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
      EdKodKarty->SetText(stary);
      return;
    }
    // The immediate save skips the checks of the save, so the unique card
    // codes of setting 43 are asked for here.
    const AnsiString poprzedni = k->GetKodKarty();
    // The duplicate check takes the code from the contractor itself, so the new code is put in for
    // the length of the check and the old one set back straight after, before the user is asked. A
    // refusal then finds the contractor unchanged.
    k->SetKodKarty(nowy);
    int innyId = -1;
    AnsiString innaNazwa;
    const bool powtorzony = Wykazy->GetParam(43, true)->GetAsInteger() != 0 &&
                            k->CzyPowtorzonyKodKarty(innyId, innaNazwa);
    k->SetKodKarty(poprzedni);
    if (powtorzony &&
        Application->MessageBox("Jest już kontrahent o takim samym kodzie karty stałego klienta:\r\n[" +
                                    IntToStr(innyId) + "] " + innaNazwa + ".\r\nCzy na pewno zapisać ?",
                                "Nieunikalny kod karty", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
      EdKodKarty->SetText(stary);
      return;
    }
    const Extended punkty = k->GetPunktyPocz();
    const AnsiString tekstPunktow = TxfTools::ToString(punkty, 1, 10);
    EdPunktyPocz->SetText(tekstPunktow);
    // The new code and the points commit together, or neither; the save
    // first checks that nobody changed the contractor since it was read,
    // then the points are written.
    {
      TTRVTransakcja transakcja(Wykazy->Baza);
      k->SetKodKarty(nowy);
      Element->Zapisz();
      Extended roznica = 0;
      ZapiszLiczbeOpisu(Wykazy, Element->GetId(), roznica, punkty,
                        "Zmiana kodu karty z: " + stary + " na: " + nowy +
                            ". Ilosc przepisanych punktów: " + EdPunktyPocz->GetText(),
                        8);
      // The contractor in memory gets the same points text that the field shows, so a later
      // refresh or save doesn't bring back the old value.
      k->UstawOpis(8, tekstPunktow);
      transakcja.Zatwierdz();
    }
    // Done only after the commit. If the save or the points fail, the exception leaves before this
    // line and the form isn't marked as saved.
    Element->PrzyjmijZapisanaWersje();
    UstawZapisano();
    return;
  }
  k->SetKodKarty(nowy);
}

// The reverse of DaneDoKontrolki: takes one control's value into the contractor. Each branch asks
// about the rights again instead of relying on the control being disabled, and a value that isn't
// allowed is silently left out. Some branches also refresh the controls that depend on the new
// value.
void TFmTRVFormularzKontrahenta::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVKontrahent* k = GetKontrahent();
  const bool ed = CzyEdycja();
  // These three are read on entry, so ticking a kind box affects the conditions only from the next
  // call on.
  const bool karta = CzyStalyKlient();
  const bool dostawca = k->GetDostawca();
  const bool odbiorca = k->GetOdbiorca();
  const auto tekst = [](TWinControl* c) { return Trim(static_cast<TEdit*>(c)->GetText()); };
  const auto indeks = [](TWinControl* c) { return static_cast<TTRVComboBox*>(c)->GetItemIndex(); };
  const auto rabat = [&](TWinControl* c) -> Extended {
    const AnsiString t = Trim(static_cast<TMEditor*>(c)->GetText());
    // An empty discount field means no discount and skips the parser.
    if (t.empty()) return 0;
    TTRVRabatKontrahenta r;
    r.SetTekst(t);
    return r.GetWartosc();
  };

  if (KontrolkaDoDanychSklepu(kontrolka)) {
  } else if (kontrolka == EdNazwa) {
    if (CzyAtrybutEdytowalny(0)) {
      k->SetNazwa(tekst(EdNazwa));
      // The transfer name lines are read back from the contractor after the name changes. During a
      // commit of all controls this is skipped, since the two fields may hold typed text not yet
      // stored.
      if (!WTrakcieZatwierdzania) {
        DaneDoKontrolki(EdNaPrzelewie1);
        DaneDoKontrolki(EdNaPrzelewie2);
      }
    }
  } else if (kontrolka == EdSkrot) {
    if (CzyAtrybutEdytowalny(2)) k->SetSkrot(tekst(EdSkrot));
  } else if (kontrolka == CbStaly) {
    if (CzyAtrybutEdytowalny(10)) k->SetStaly(indeks(CbStaly));
  } else if (kontrolka == EdNaPrzelewie1) {
    if (CzyAtrybutEdytowalny(1)) k->SetNaPrzelewie1(tekst(EdNaPrzelewie1));
  } else if (kontrolka == EdNaPrzelewie2) {
    if (CzyAtrybutEdytowalny(1)) k->SetNaPrzelewie2(tekst(EdNaPrzelewie2));
  } else if (kontrolka == CbDostawca) {
    if (CzyAtrybutEdytowalny(15)) k->SetDostawca(CbDostawca->GetChecked());
    // The tabs are refreshed even when the change wasn't allowed, so they always follow the
    // contractor's kind and not the tick.
    DaneDoKontrolki(TsDostawca);
  } else if (kontrolka == CbOdbiorca) {
    if (CzyAtrybutEdytowalny(24)) k->SetOdbiorca(CbOdbiorca->GetChecked());
    DaneDoKontrolki(TsOdbiorca);
    DaneDoKontrolki(TsRabaty);
  } else if (kontrolka == CbStalyKlient) {
    // Nothing is stored for the tick itself. It only changes whether the customer tab is visible
    // and the card fields are open, so those controls are refreshed.
    if (CzyAtrybutEdytowalny(31))
      for (TControl* c : std::initializer_list<TControl*>{TsOdbiorca, CbKartaAktywna, DtTermWaznKarty, CbPoziomRabatu,
                                                          EdKartaMatka, EdWiek, EdPunktyPocz})
        DaneDoKontrolki(c);
  } else if (kontrolka == CbProducent) {
    if (CzyAtrybutEdytowalny(23)) k->SetProducent(CbProducent->GetChecked());
    DaneDoKontrolki(TsProducent);
  } else if (kontrolka == CbSklep) {
    if (CzyAtrybutEdytowalny(37)) k->SetSklep(CbSklep->GetChecked());
    DaneDoKontrolki(TsSklep);
  } else if (kontrolka == EdUlica || kontrolka == EdKod || kontrolka == EdMiasto) {
    if (CzyAtrybutEdytowalny(3)) {
      if (kontrolka == EdUlica) k->SetUlica(tekst(kontrolka));
      if (kontrolka == EdKod) k->SetKod(tekst(kontrolka));
      if (kontrolka == EdMiasto) k->SetMiasto(tekst(kontrolka));
    }
  } else if (kontrolka == EdTelefon) {
    if (CzyAtrybutEdytowalny(4)) k->SetTelefon(tekst(kontrolka));
  } else if (kontrolka == EdFax) {
    if (CzyAtrybutEdytowalny(5)) k->SetFax(tekst(kontrolka));
  } else if (kontrolka == EdEMail) {
    if (CzyAtrybutEdytowalny(6)) k->SetEMail(tekst(kontrolka));
  } else if (kontrolka == EdBank || kontrolka == EdKonto) {
    if (CzyAtrybutEdytowalny(7)) kontrolka == EdBank ? k->SetBank(tekst(kontrolka)) : k->SetKonto(tekst(kontrolka));
  } else if (kontrolka == EdNIP) {
    if (CzyAtrybutEdytowalny(9)) k->SetNIP(tekst(kontrolka));
  } else if (kontrolka == EdNrAnalityki) {
    if (CzyAtrybutEdytowalny(11)) k->SetNrAnalityki(tekst(kontrolka));
  } else if (kontrolka == EdKodKontrahenta) {
    if (CzyAtrybutEdytowalny(12)) k->SetKodKontr(tekst(kontrolka));
  } else if (kontrolka == CbZakladPracyChronionej) {
    if (CzyAtrybutEdytowalny(13)) k->SetZakPracChron(indeks(kontrolka) != 0);
  } else if (kontrolka == CbNaszeKonto) {
    if (CzyAtrybutEdytowalny(8)) {
      // Undoes the shift of the combo. Position 0, or no selection, gives a negative index and
      // stores an empty text, which means the default account.
      const int i = indeks(kontrolka) - 1;
      k->UstawOpis(7, i >= 0 && i < KontaBankowe->GetIlosc() ? KontaBankowe->GetKonto(i) : AnsiString());
    }
  } else if (kontrolka == EdSerwerFTP || kontrolka == EdUserID || kontrolka == EdPort || kontrolka == CbTrybPasywny) {
    if (ed) ZapiszPoleFTP(kontrolka);
  } else if (kontrolka == EdKatalogZdalny) {
    if (ed) k->UstawOpis(3, tekst(kontrolka));
  } else if (kontrolka == EdKatalogLokalny) {
    if (ed) k->UstawOpis(2, NormalizujKatalogLokalny(tekst(kontrolka)));
  } else if (kontrolka == CbSterownikEDI) {
    if (ed) {
      const int i = indeks(kontrolka) - 1;
      if (i < 0)
        k->UstawOpis(4, "");
      else if (i < SterownikiEDI->GetCount())
        k->UstawOpis(4, Trim(SterownikiEDI->GetStrings(i)));
    }
  } else if (kontrolka == CbDomyslnyAdres) {
    if (ed) {
      const int i = indeks(kontrolka);
      k->UstawOpis(62, i >= 0 ? IntToStr(i) : AnsiString());
    }
  } else if (const auto it = std::find(std::begin(EdAdresy), std::end(EdAdresy), kontrolka);
             it != std::end(EdAdresy)) {
    const int pole = static_cast<int>(it - std::begin(EdAdresy)) + 1;
    const int nr = CbAdresy->GetItemIndex();
    // With no address selected there is no record to write to, so the typed text is not stored.
    if (ed && nr >= 0) {
      k->UstawPoleAdresu(nr, pole, tekst(kontrolka));
      // Field 1 is the text shown in both address combos, so both are rebuilt. The number of
      // addresses hasn't changed, so CbAdresy keeps its selection and the user stays on the same
      // address.
      if (pole == 1) {
        DaneDoKontrolki(CbAdresy);
        DaneDoKontrolki(CbDomyslnyAdres);
      }
    }
  } else if (kontrolka == CbAdresy) {
    for (TEdit* e : EdAdresy) DaneDoKontrolki(e);
  } else if (kontrolka == MEdRabatDostawcy) {
    // The kind is required as well as the right, so the fields of a supplier tab that isn't shown
    // can't write into a contractor that is no supplier.
    if (dostawca && CzyAtrybutEdytowalny(16)) k->SetRabatDost(rabat(kontrolka));
  } else if (kontrolka == CbFormaPlatDost) {
    if (dostawca && CzyAtrybutEdytowalny(17)) k->SetFormaPlatDost(indeks(kontrolka));
  } else if (kontrolka == EdTermPlatDost) {
    // A text that isn't a whole number keeps the stored value: with 14 stored, "30 dni" leaves 14.
    // An empty field does the same.
    if (dostawca && CzyAtrybutEdytowalny(18)) k->SetTermPlatDost(Liczba(tekst(kontrolka), k->GetTermPlatDost()));
  } else if (kontrolka == EdCzasRealZam) {
    if (dostawca && CzyAtrybutEdytowalny(19)) k->SetCzasRealZam(Liczba(tekst(kontrolka), k->GetCzasRealZam()));
  } else if (kontrolka == CbZakBrutto || kontrolka == CbZakPrzedRb || kontrolka == CbZakPrzeliczacWStawkach) {
    const int i = indeks(kontrolka);
    const int nr = kontrolka == CbZakBrutto ? 20 : kontrolka == CbZakPrzedRb ? 22 : 21;
    // No selection (-1) must be kept out here, because the conversion to unsigned char would turn
    // it into 255.
    if (dostawca && CzyAtrybutEdytowalny(nr) && i >= 0 && i <= 2) {
      const auto n = static_cast<unsigned char>(i);
      if (kontrolka == CbZakBrutto) k->SetZakBrutto(n);
      if (kontrolka == CbZakPrzedRb) k->SetZakPrzedRb(n);
      if (kontrolka == CbZakPrzeliczacWStawkach) k->SetZakPrzeliczacWStawkach(n);
    }
  } else if (kontrolka == CbBlokadaDostawcy) {
    int ile = 0;
    if (ed && Wykazy->CzyCentralaSieci(ile, false)) k->SetBlokadaDostawcy(indeks(kontrolka) > 0);
  } else if (kontrolka == MEdRabatOdbiorcy) {
    if ((odbiorca || karta) && CzyAtrybutEdytowalny(25)) k->SetRabatOdb(rabat(kontrolka));
  } else if (kontrolka == CbFormaPlatOdb) {
    if (odbiorca && CzyAtrybutEdytowalny(26)) k->SetFormaPlatOdb(indeks(kontrolka));
  } else if (kontrolka == EdTermPlatOdb) {
    if (odbiorca && CzyAtrybutEdytowalny(27)) k->SetTermPlatOdb(Liczba(tekst(kontrolka), k->GetTermPlatOdb()));
  } else if (kontrolka == EdMaxPoTermPlat) {
    if (odbiorca && CzyAtrybutEdytowalny(29)) {
      const AnsiString t = tekst(kontrolka);
      k->SetMaxPoTermPlat(t.empty() ? -1 : Liczba(t, k->GetMaxPoTermPlat()));
    }
  } else if (kontrolka == MEdMaxKredyt) {
    if (odbiorca && CzyAtrybutEdytowalny(28)) {
      const AnsiString t = Trim(static_cast<TMEditor*>(kontrolka)->GetText());
      const Extended kwota = t.empty() ? 0 : KwotaZTekstu(t);
      // A negative amount is stored as zero, and GetTekstKontrolki shows zero as an empty field.
      k->SetMaxKredyt(kwota < 0 ? 0 : kwota);
    }
  } else if (kontrolka == CbPoziomCenSprzedazy) {
    const int i = indeks(kontrolka);
    // Position 2, the night price, is stored as level 3. With nothing selected the stored level
    // stays.
    if (odbiorca && CzyAtrybutEdytowalny(30) && i >= 0 && i <= 3) k->SetPoziomCenSprzedazy(i + 1);
  } else if (kontrolka == EdKodKarty) {
    if (CzyAtrybutEdytowalny(31)) ZmienKodKarty();
  } else if (kontrolka == CbKartaAktywna) {
    if (karta && CzyAtrybutEdytowalny(32)) k->SetKartaAktywna(indeks(kontrolka) > 0);
  } else if (kontrolka == DtTermWaznKarty) {
    // The conversion drops the fraction of the date value, its time of day, so only whole days are
    // stored.
    if (karta && CzyAtrybutEdytowalny(33)) k->SetTermWaznKarty(static_cast<int>(DtTermWaznKarty->GetDate()));
  } else if (kontrolka == CbPoziomRabatu) {
    if (karta && CzyAtrybutEdytowalny(34)) k->SetPoziomRabatu(indeks(kontrolka));
  } else if (kontrolka == EdKartaMatka) {
    if (karta && CzyAtrybutEdytowalny(36)) k->UstawOpis(6, tekst(kontrolka));
  } else if (kontrolka == EdWiek) {
    if (karta && CzyAtrybutEdytowalny(35)) k->UstawOpis(5, tekst(kontrolka));
  } else if (kontrolka == CbTowProd) {
    if (ListaProducentow && RabatyNaTowaryAktywne()) {
      const int i = indeks(kontrolka) - 1;
      // -1 means goods of all producers. To learn the chosen producer's id the list's current row
      // is moved to it, so the list doesn't keep its former position.
      int filtr = -1;
      if (i >= 0 && i < ListaProducentow->GetIlosc()) {
        ListaProducentow->UstawIndeks(i);
        filtr = ListaProducentow->GetId();
      }
      // A combo reports both when its list closes and when it is left, so the same choice usually
      // arrives twice. Comparing with the current filter keeps the goods list from being rebuilt
      // for nothing.
      if (filtr != FiltrProducenta) {
        FiltrProducenta = filtr;
        OdswiezTowary(-1);
      }
    }
  } else if (kontrolka == EdPunktyPocz) {
    if (Prawo(76)) {
      // Read as the save reads it; kept as the save writes it.
      const Extended x = PunktyZTekstu(tekst(kontrolka), "Początkowa ilość punktów");
      k->UstawOpis(8, TxfTools::ToString(x, 0, 4));
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzKontrahenta::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  // Enter in the persons grid is used up inside the grid, so the focus doesn't jump to the next
  // control while names are being entered.
  if (kontrolka == GrOsoby) {
    przejdzDalej = false;
    GrOsoby->HideEditorGoForward();
    return;
  }
  if (kontrolka == BbPWD) {
    BbPWDClick(BbPWD);
    // The focus moves on only when a password was really stored; after Cancel it stays on the
    // button. Ctrl+Enter keeps it there in either case.
    przejdzDalej = !ctrlEnter && BbPWD->GetTag() != 0;
    return;
  }
  // The read-only link fields pick with their buttons.
  TDmTRVKontrahent* k = GetKontrahent();
  if ((kontrolka == EdMagazyn && k->CzyJestMagId()) || (kontrolka == EdKraj && k->CzyJestKrajId())) {
    // The button is clicked first and Ctrl is tested afterwards, so Ctrl+Enter still opens the
    // choice and only keeps the focus from moving on.
    przejdzDalej = KliknijPrzycisk(kontrolka == EdMagazyn ? SbMagazyn : SbKraj) && !ctrlEnter;
    return;
  }
  TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

// ---------------------------------------------------------------- controls of the tabs

TLabel* TFmTRVFormularzKontrahenta::NowaEtykieta(TWinControl* rodzic, const char* nazwa, const char* napis, int x,
                                                 int y) {
  return NowaEtykietaPola(this, rodzic, nazwa, napis, x, y);
}

TEdit* TFmTRVFormularzKontrahenta::NowePole(TWinControl* rodzic, const char* nazwa, int x, int y, int w, int dlugosc) {
  return NowePoleOkna(this, rodzic, nazwa, x, y, w, 21, dlugosc);
}

TTRVComboBox* TFmTRVFormularzKontrahenta::NowaLista(TWinControl* rodzic, const char* nazwa, int x, int y, int w,
                                                    std::initializer_list<const char*> pozycje) {
  auto* c = new TTRVComboBox(this);
  c->SetName(nazwa);
  c->SetParent(rodzic);
  c->SetStyle(csDropDownList);
  c->SetBounds(x, y, w, 21);
  for (const char* p : pozycje) c->GetItems()->Add(p);
  // Both events lead to the same handler: closing the list reports a choice at once, leaving the
  // combo catches one made with the keys. Storing the same choice twice must therefore do no harm.
  c->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  c->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  return c;
}

TMEditor* TFmTRVFormularzKontrahenta::NowyEdytor(TWinControl* rodzic, const char* nazwa, int x, int y, int w,
                                                int dlugosc) {
  auto* e = new TMEditor(this);
  e->SetName(nazwa);
  e->SetParent(rodzic);
  e->SetBounds(x, y, w, 21);
  e->SetAlignment(maRightBottom);
  e->SetEditLimit(dlugosc);
  e->SetTabStop(true);
  // No change event is attached here directly; the editor's events are connected by this call,
  // which gets the form as well as the editor.
  PodlaczTekstyEdytora(this, e);
  return e;
}
