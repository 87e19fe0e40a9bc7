/*
 * Builds the regular-customer form in code and moves values between its controls and one
 * contractor record. DaneDoKontrolki fills a control and opens or locks it, KontrolkaDoDanych
 * writes an edited value back, and both ask CzyPoleEdytowalne, which combines user rights, the
 * chain settings read in the constructor and the card code already held. PrzedZapisem and the
 * switch to the full form both pass through SprawdzKodKarty, which stops them by throwing EAbort.
 * Meanwhile a timer, started on the first show and stopped on close, polls for a scanned card code
 * and puts it in the card field.
 */
#include "prices/Ftrvfmsk.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "prices/Dtrvrloj.h"
#include "qx7tools/Mexcept.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <exception>

namespace {

// Contractor attributes of the replication settings.
enum : int {
  // These numbers are positions in AtrybutyZCentrali, so they must match the replication settings.
  // The six card attributes 31 to 36 must stay contiguous, because CzyPoleEdytowalne tests them as
  // one range.
  AtrNazwa = 0,
  AtrAdres = 3,
  AtrTelefon = 4,
  AtrEMail = 6,
  AtrNIP = 9,
  AtrRabat = 25,
  AtrKodKarty = 31,
  AtrKartaAktywna = 32,
  AtrTermWaznKarty = 33,
  AtrPoziomRabatu = 34,
  AtrWiek = 35,
  AtrKartaMatka = 36,
};

// Contractor texts of the form.
enum : int { OpisWiek = 5, OpisKartaMatka = 6, OpisPierwszaTransakcja = 12 };

// Timer intervals in milliseconds: the normal polling pace, and the slower one used after a failed
// read.
constexpr unsigned CzytnikCo = 400;
constexpr unsigned CzytnikPoBledzie = 5000;

// Pixel layout: labels start at x = 52 and fields at x = 230, while a row's top comes from Wiersz.
// Row 2, for instance, lies at 10 + 2 * 28 = 66.
constexpr int LewaEtykiet = 52;
constexpr int LewaPol = 230;
constexpr int GoraWierszy = 10;
constexpr int WysokoscWiersza = 28;

int Wiersz(int i) { return GoraWierszy + i * WysokoscWiersza; }

}  // namespace

TFmTRVFormularzStalegoKlienta::TFmTRVFormularzStalegoKlienta(TComponent* owner, TDmTRVKontrahent* kontrahent)
    : TFmTRVFormularzElementu(owner, kontrahent) {
  SetName("FmTRVFormularzStalegoKlienta");
  SetClientWidth(590);
  // Rows 0 to 13 are used, so Wiersz(14) = 10 + 14 * 28 = 402 is the first free line below them.
  // The status bar and a 2 pixel gap are added to that; a new row means raising the 14.
  SetClientHeight(Wiersz(14) + StatBar->GetHeight() + 2);

  // The three helpers below tie a field to its label through SetFocusControl, so the label has to
  // be created before the helper is called.
  auto pole = [this](TLabel* etykieta, const char* nazwa, int x, int wiersz, int szerokosc, int dlugosc) {
    TEdit* e = NowePoleOkna(this, this, nazwa, x, Wiersz(wiersz), szerokosc, 23, dlugosc);
    e->SetTabStop(true);
    etykieta->SetFocusControl(e);
    return e;
  };
  auto lista = [this](TLabel* etykieta, const char* nazwa, int x, int wiersz, int szerokosc) {
    TTRVComboBox* c = NowaListaOkna(this, this, nazwa, x, Wiersz(wiersz), szerokosc);
    c->SetTabStop(true);
    etykieta->SetFocusControl(c);
    return c;
  };
  auto data = [this](TLabel* etykieta, const char* nazwa, int x, int wiersz) {
    auto* d = new TDateTimePicker(this);
    d->SetName(nazwa);
    d->SetParent(this);
    d->SetBounds(x, Wiersz(wiersz), 110, 23);
    d->SetTabStop(true);
    // Both events are needed: OnCloseUp reports a date picked in the drop-down calendar at once,
    // and OnExit catches one typed with the keyboard.
    d->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    d->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
    etykieta->SetFocusControl(d);
    return d;
  };

  LblNazwa = NowaEtykietaPola(this, this, "LblNazwa", "Nazwisko i imię / nazwa:", LewaEtykiet, Wiersz(0));
  EdNazwa = pole(LblNazwa, "EdNazwa", LewaPol, 0, 350, 120);
  LblUlica = NowaEtykietaPola(this, this, "LblUlica", "Ulica, nr domu:", LewaEtykiet, Wiersz(1));
  EdUlica = pole(LblUlica, "EdUlica", LewaPol, 1, 350, 60);
  LblKod = NowaEtykietaPola(this, this, "LblKod", "Kod pocztowy:", LewaEtykiet, Wiersz(2));
  EdKod = pole(LblKod, "EdKod", LewaPol, 2, 80, 10);
  LblMiasto = NowaEtykietaPola(this, this, "LblMiasto", "Miejscowość:", 325, Wiersz(2));
  EdMiasto = pole(LblMiasto, "EdMiasto", 410, 2, 170, 40);
  LblNIP = NowaEtykietaPola(this, this, "LblNIP", "NIP:", LewaEtykiet, Wiersz(3));
  EdNIP = pole(LblNIP, "EdNIP", LewaPol, 3, 170, 40);
  LblEMail = NowaEtykietaPola(this, this, "LblEMail", "EMail:", LewaEtykiet, Wiersz(4));
  EdEMail = pole(LblEMail, "EdEMail", LewaPol, 4, 350, 60);
  LblTelefon = NowaEtykietaPola(this, this, "LblTelefon", "Telefon:", LewaEtykiet, Wiersz(5));
  EdTelefon = pole(LblTelefon, "EdTelefon", LewaPol, 5, 350, 60);

  LblRabatOdbiorcy = NowaEtykietaPola(this, this, "LblRabatOdbiorcy", "Aktualny rabat [%]:", LewaEtykiet, Wiersz(6));
  MEdRabatOdbiorcy = new TMEditor(this);
  MEdRabatOdbiorcy->SetName("MEdRabatOdbiorcy");
  MEdRabatOdbiorcy->SetParent(this);
  MEdRabatOdbiorcy->SetBounds(LewaPol, Wiersz(6), 80, 23);
  MEdRabatOdbiorcy->SetAlignment(maRightBottom);
  MEdRabatOdbiorcy->SetEditLimit(6);
  MEdRabatOdbiorcy->SetTabStop(true);
  // The discount field is a grid-like editor that asks for its text and hands back edits through
  // events. The handlers pass these to the inherited form methods.
  MEdRabatOdbiorcy->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString v, int i) {
    MEditorAcceptText(s, c, r, v, i);
  };
  MEdRabatOdbiorcy->OnGetEditText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) {
    MEditorGetEditText(s, c, r, t);
  };
  MEdRabatOdbiorcy->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { MEditorGetText(s, c, r, t); };
  LblRabatOdbiorcy->SetFocusControl(MEdRabatOdbiorcy);

  LblKodKarty = NowaEtykietaPola(this, this, "LblKodKarty", "Nr karty stałego klienta:", LewaEtykiet, Wiersz(7));
  EdKodKarty = pole(LblKodKarty, "EdKodKarty", LewaPol, 7, 170, 20);
  LblKartaAktywna = NowaEtykietaPola(this, this, "LblKartaAktywna", "Karta aktywna:", LewaEtykiet, Wiersz(8));
  CbKartaAktywna = lista(LblKartaAktywna, "CbKartaAktywna", LewaPol, 8, 80);
  // The order matters: index 0 is read and written as an inactive card and index 1 as an active
  // one.
  for (const char* s : {"NIE", "TAK"}) CbKartaAktywna->GetItems()->Add(s);
  LblTermWaznKarty = NowaEtykietaPola(this, this, "LblTermWaznKarty", "Ważna do", 325, Wiersz(8));
  DtTermWaznKarty = data(LblTermWaznKarty, "DtTermWaznKarty", 410, 8);
  LblPoziomRabatu = NowaEtykietaPola(this, this, "LblPoziomRabatu", "Poziom rabatu / typ karty:", LewaEtykiet, Wiersz(9));
  CbPoziomRabatu = lista(LblPoziomRabatu, "CbPoziomRabatu", LewaPol, 9, 290);
  LblWiek = NowaEtykietaPola(this, this, "LblWiek", "Wiek:", LewaEtykiet, Wiersz(10));
  EdWiek = pole(LblWiek, "EdWiek", LewaPol, 10, 80, 20);
  LblKartaMatka = NowaEtykietaPola(this, this, "LblKartaMatka", "Karta - matka:", LewaEtykiet, Wiersz(11));
  EdKartaMatka = pole(LblKartaMatka, "EdKartaMatka", LewaPol, 11, 170, 20);
  LblPierwTrans = NowaEtykietaPola(this, this, "LblPierwTrans", "Data pierwszej transakcji:", LewaEtykiet, Wiersz(12));
  DtPierwTrans = data(LblPierwTrans, "DtPierwTrans", LewaPol, 12);
  LblPierwSklep = NowaEtykietaPola(this, this, "LblPierwSklep", "w sklepie:", 350, Wiersz(12));
  EdPierwSklep = pole(LblPierwSklep, "EdPierwSklep", 410, 12, 170, 20);
  // Shown only: no limit that could cut a shop's name.
  EdPierwSklep->SetMaxLength(0);
  EdPierwSklep->SetReadOnly(true);
  EdPierwSklep->SetTabStop(false);

  LblFormularzZwykly = NowaEtykietaPola(this, this, "LblFormularzZwykly", "Pokaż wszystkie dane kontrahenta:", LewaEtykiet, Wiersz(13));
  SbFormularzZwykly = new TSpeedButton(this);
  SbFormularzZwykly->SetName("SbFormularzZwykly");
  SbFormularzZwykly->SetParent(this);
  SbFormularzZwykly->SetCaption("Ctrl+F7");
  SbFormularzZwykly->GetFont()->SetStyle({fsBold});
  // Keeps the button clear of a wide caption. A label 200 pixels wide ends at 52 + 200 = 252, so
  // the button starts at 260; with a label of 150 the result would be 210 and the field column at
  // 230 wins.
  SbFormularzZwykly->SetBounds(std::max(LewaPol, LblFormularzZwykly->GetLeft() + LblFormularzZwykly->GetWidth() + 8),
                               Wiersz(13), 80, 23);
  SbFormularzZwykly->OnClick = [this](TObject* s) { SbFormularzZwyklyClick(s); };

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  // This status button stays invisible and serves to carry the Ctrl+F7 shortcut. PrzyciskStatusu
  // recognizes it by the name given here, so the two strings must stay equal.
  TMStatusButton* zwykly = przyciski->Add();
  zwykly->SetName("FormularzZwykly");
  zwykly->SetText("Wszystkie dane");
  zwykly->SetShortCut(ShortCut(VK_F7, {ssCtrl}));
  zwykly->SetVisible(false);
  przyciski->EndUpdate();

  TimerCzytnika = new TTimer(this);
  // Stays off until FormShow, so the reader is not polled while the form is still being built.
  TimerCzytnika->SetEnabled(false);
  TimerCzytnika->SetInterval(CzytnikCo);
  TimerCzytnika->OnTimer = [this](TObject* s) { TimerCzytnikaTimer(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

  // The discount levels: the card types of the loyalty settings when the
  // discount rules are on, else plain digits.
  if (Wykazy->GetParam(322, true)->GetAsInteger() != 0) {
    LblPoziomRabatu->SetCaption("Typ karty:");
    auto lojalnosciowe = MakeDataModule<TDmTRVRabatyLojalnosciowe>(nullptr, Wykazy);
    lojalnosciowe->Wczytaj();
    // Entries must be added in the order 0 to 9 in both branches, because the list index itself is
    // stored as the discount level. The bracketed number is only for the user.
    for (int n = 0; n <= 9; ++n)
      CbPoziomRabatu->GetItems()->Add("[" + IntToStr(n) + "] " + lojalnosciowe->NazwaTypuKarty(n));
  } else {
    LblPoziomRabatu->SetCaption("Poziom rabatu:");
    for (int n = 0; n <= 9; ++n) CbPoziomRabatu->GetItems()->Add(IntToStr(n));
  }

  // A failed lookup of the first transaction is shown to the user but does not keep the form from
  // opening. The fields are reset because the call may have filled some of them before it threw;
  // the cleared flags then hide the date and shop controls and block writing the date back.
  try {
    DataPierwTrans = kontrahent->GetDataPierwszejTransakcji(PierwTransEdycja, PierwTransWidoczna, PierwSklepNazwa,
                                                            PierwSklepNr, PierwSklepId);
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
    DataPierwTrans = 0;
    PierwTransEdycja = PierwTransWidoczna = false;
    PierwSklepNazwa.clear();
    PierwSklepNr = 0;
    PierwSklepId = -1;
  }

  // Both results feed CzyPoleEdytowalne, so they are read once here and kept for the life of the
  // form. Of the CzySklepSieci call only the returned flag is used; the shop number and count are
  // dropped.
  AtrybutyZCentrali = AtrybutyReplKth(Wykazy);
  int nrSklepu = 0, iloscSklepow = 0;
  SklepSieci = Wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false);
  SetActiveControl(EdNazwa);
}

// The cast is unchecked and relies on Element being the contractor that the constructor handed to
// the base class.
TDmTRVKontrahent* TFmTRVFormularzStalegoKlienta::GetKontrahent() { return static_cast<TDmTRVKontrahent*>(Element); }

bool TFmTRVFormularzStalegoKlienta::CzyEdycja() {
  const TVelSetOfIntegers* prawa = Wykazy->Baza->GetUprawnienia();
  if (prawa->Contains(14)) return true;
  return GetKontrahent()->CzyNowy() && (prawa->Contains(15) || prawa->Contains(84));
}

// The user's right comes first, and without it nothing is open. A new contractor, or a shop
// outside a chain, needs nothing more. For a stored contractor in a chain's shop, the card fields
// depend on the previous card code alone and the other fields on the head office's attribute set.
bool TFmTRVFormularzStalegoKlienta::CzyPoleEdytowalne(int nr) {
  if (!CzyEdycja()) return false;
  if (GetKontrahent()->CzyNowy() || !SklepSieci) return true;
  // A card the head office has not issued yet may be given here.
  if (nr >= AtrKodKarty && nr <= AtrKartaMatka) return Trim(GetKontrahent()->GetPoprzedniKodKarty()).empty();
  // A number outside the set, such as the -1 of a control without an attribute, counts as not kept
  // by the head office. The range tests come first so that test() sees only valid positions.
  return nr < 0 || nr >= static_cast<int>(AtrybutyZCentrali.size()) || !AtrybutyZCentrali.test(nr);
}

// Street, postal code and town share one attribute, so they are locked or opened together. The
// first-transaction date and shop have none and get -1; their state depends on PierwTransEdycja
// instead.
int TFmTRVFormularzStalegoKlienta::AtrybutKontrolki(TControl* kontrolka) const {
  if (kontrolka == EdNazwa) return AtrNazwa;
  if (kontrolka == EdUlica || kontrolka == EdKod || kontrolka == EdMiasto) return AtrAdres;
  if (kontrolka == EdNIP) return AtrNIP;
  if (kontrolka == EdEMail) return AtrEMail;
  if (kontrolka == EdTelefon) return AtrTelefon;
  if (kontrolka == MEdRabatOdbiorcy) return AtrRabat;
  if (kontrolka == EdKodKarty) return AtrKodKarty;
  if (kontrolka == CbKartaAktywna) return AtrKartaAktywna;
  if (kontrolka == DtTermWaznKarty) return AtrTermWaznKarty;
  if (kontrolka == CbPoziomRabatu) return AtrPoziomRabatu;
  if (kontrolka == EdWiek) return AtrWiek;
  if (kontrolka == EdKartaMatka) return AtrKartaMatka;
  return -1;
}

void TFmTRVFormularzStalegoKlienta::GetIkony(int& ikona1, int& ikona2) {
  ikona1 = 11;
  ikona2 = GetKontrahent()->GetAktywny() ? -1 : 0;
}

// A stored contractor's title shows its id, for example "Klient [125]", or "Usunięty klient [125]"
// when it is not active.
void TFmTRVFormularzStalegoKlienta::UstawTytul() {
  TDmTRVKontrahent* k = GetKontrahent();
  if (k->CzyNowy())
    SetCaption("Nowy klient");
  else
    SetCaption((k->GetAktywny() ? "Klient [" : "Usunięty klient [") + IntToStr(k->GetId()) + "]");
}

// Copies one value from the record to its control and sets whether the control is enabled. The
// base class method runs afterwards for every control, including those handled here.
void TFmTRVFormularzStalegoKlienta::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVKontrahent* k = GetKontrahent();
  const int atrybut = AtrybutKontrolki(kontrolka);
  // EdPierwSklep is a TEdit too, but its attribute is -1, so this test lets it through to its own
  // branch further down.
  if (auto* e = dynamic_cast<TEdit*>(kontrolka); e && atrybut >= 0) {
    AnsiString tekst;
    if (e == EdNazwa)
      tekst = k->GetNazwa();
    else if (e == EdUlica)
      tekst = k->GetUlica();
    else if (e == EdKod)
      tekst = k->GetKod();
    else if (e == EdMiasto)
      tekst = k->GetMiasto();
    else if (e == EdNIP)
      tekst = k->GetNIP();
    else if (e == EdEMail)
      tekst = k->GetEMail();
    else if (e == EdTelefon)
      tekst = k->GetTelefon();
    else if (e == EdKodKarty)
      tekst = k->GetKodKarty();
    else if (e == EdWiek)
      tekst = Trim(k->GetOpis(OpisWiek));
    else if (e == EdKartaMatka)
      tekst = Trim(k->GetOpis(OpisKartaMatka));
    e->SetText(tekst);
    e->SetEnabled(CzyPoleEdytowalne(atrybut));
  } else if (kontrolka == CbKartaAktywna) {
    CbKartaAktywna->SetItemIndex(k->GetKartaAktywna() ? 1 : 0);
    CbKartaAktywna->SetEnabled(CzyPoleEdytowalne(atrybut));
  } else if (kontrolka == CbPoziomRabatu) {
    CbPoziomRabatu->SetItemIndex(k->GetPoziomRabatu());
    CbPoziomRabatu->SetEnabled(CzyPoleEdytowalne(atrybut));
  } else if (kontrolka == DtTermWaznKarty) {
    DtTermWaznKarty->SetDate(k->GetTermWaznKarty());
    DtTermWaznKarty->SetEnabled(CzyPoleEdytowalne(atrybut));
  } else if (kontrolka == MEdRabatOdbiorcy) {
    // No text is set in this branch, since GetTekstKontrolki supplies the discount. An edit still
    // open in the field is dropped first, so it cannot cover the record's value.
    const bool edycja = CzyPoleEdytowalne(atrybut);
    MEdRabatOdbiorcy->DiscardEditor();
    MEdRabatOdbiorcy->SetEnabled(edycja);
    // The grey of a locked field is set by hand, which detaches the font from the form's. Turning
    // the parent font back on undoes that when the field opens again.
    if (edycja)
      MEdRabatOdbiorcy->SetParentFont(true);
    else
      MEdRabatOdbiorcy->GetFont()->SetColor(clGrayText);
    MEdRabatOdbiorcy->SetColor(clWindow);
    MEdRabatOdbiorcy->ResetView();
  } else if (kontrolka == DtPierwTrans) {
    // The date comes from the form's own copy, filled in the constructor and updated by
    // KontrolkaDoDanych, not from the record.
    DtPierwTrans->SetDate(DataPierwTrans);
    DtPierwTrans->SetEnabled(CzyEdycja() && PierwTransEdycja);
    DtPierwTrans->SetVisible(PierwTransWidoczna);
    LblPierwTrans->SetVisible(PierwTransWidoczna);
  } else if (kontrolka == EdPierwSklep) {
    // An id of -1 means that no shop is known, and then the field and its label are hidden.
    // Otherwise the text reads like: nr 7 'Rynek'.
    const bool sklep = PierwTransWidoczna && PierwSklepId >= 0;
    EdPierwSklep->SetText(sklep ? "nr " + IntToStr(PierwSklepNr) + " '" + PierwSklepNazwa + "'" : AnsiString());
    EdPierwSklep->SetVisible(sklep);
    LblPierwSklep->SetVisible(sklep);
    EdPierwSklep->SetEnabled(CzyEdycja() && PierwTransEdycja);
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzStalegoKlienta::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka,
                                                      bool doWyswietlenia) {
  if (kontrolka == MEdRabatOdbiorcy) {
    TTRVRabatKontrahenta rabat;
    rabat.SetWartosc(GetKontrahent()->GetRabatOdb());
    // Editing gets the plain text even for a zero discount, while display leaves the field blank
    // unless the discount is above zero.
    if (!doWyswietlenia)
      tekst = rabat.GetTekst();
    else
      tekst = rabat.GetWartosc() > 0 ? rabat.GetTekstDwaMiejsca() : AnsiString();
  }
  TFmTRVFormularzElementu::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVFormularzStalegoKlienta::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVKontrahent* k = GetKontrahent();
  const int atrybut = AtrybutKontrolki(kontrolka);
  // The right is checked again here, so a locked control cannot change the record even if it is
  // asked to store its value.
  if (atrybut >= 0 && CzyPoleEdytowalne(atrybut)) {
    // A setter runs only for a changed value, so an untouched field leaves
    // the record unchanged.
    auto tekst = [](TEdit* e) { return Trim(e->GetText()); };
    if (kontrolka == EdNazwa) {
      if (tekst(EdNazwa) != k->GetNazwa()) k->SetNazwa(tekst(EdNazwa));
    } else if (kontrolka == EdUlica) {
      if (tekst(EdUlica) != k->GetUlica()) k->SetUlica(tekst(EdUlica));
    } else if (kontrolka == EdKod) {
      if (tekst(EdKod) != k->GetKod()) k->SetKod(tekst(EdKod));
    } else if (kontrolka == EdMiasto) {
      if (tekst(EdMiasto) != k->GetMiasto()) k->SetMiasto(tekst(EdMiasto));
    } else if (kontrolka == EdNIP) {
      if (tekst(EdNIP) != k->GetNIP()) k->SetNIP(tekst(EdNIP));
    } else if (kontrolka == EdEMail) {
      if (tekst(EdEMail) != k->GetEMail()) k->SetEMail(tekst(EdEMail));
    } else if (kontrolka == EdTelefon) {
      if (tekst(EdTelefon) != k->GetTelefon()) k->SetTelefon(tekst(EdTelefon));
    } else if (kontrolka == EdKodKarty) {
      // The comparison uses the normalized code, so an entry that differs from the stored code
      // only in what normalizing removes does not count as a change.
      if (NormalizujKodKarty(EdKodKarty->GetText()) != k->GetKodKarty()) k->SetKodKarty(EdKodKarty->GetText());
    } else if (kontrolka == EdWiek) {
      if (tekst(EdWiek) != Trim(k->GetOpis(OpisWiek))) k->UstawOpis(OpisWiek, tekst(EdWiek));
    } else if (kontrolka == EdKartaMatka) {
      if (tekst(EdKartaMatka) != Trim(k->GetOpis(OpisKartaMatka))) k->UstawOpis(OpisKartaMatka, tekst(EdKartaMatka));
    } else if (kontrolka == CbKartaAktywna) {
      // An index of -1 means that nothing is selected, and the record then keeps its value. The
      // discount level below follows the same rule.
      const int i = CbKartaAktywna->GetItemIndex();
      if (i >= 0 && (i != 0) != k->GetKartaAktywna()) k->SetKartaAktywna(i != 0);
    } else if (kontrolka == CbPoziomRabatu) {
      const int i = CbPoziomRabatu->GetItemIndex();
      if (i >= 0 && i != k->GetPoziomRabatu()) k->SetPoziomRabatu(i);
    } else if (kontrolka == DtTermWaznKarty) {
      // DateOf drops the time of day on both sides, so a stored value of 14:30 on the same day
      // does not count as a change.
      const TDateTime d = DateOf(DtTermWaznKarty->GetDate());
      if (d != DateOf(k->GetTermWaznKarty())) k->SetTermWaznKarty(d);
    } else if (kontrolka == MEdRabatOdbiorcy) {
      const AnsiString t = Trim(MEdRabatOdbiorcy->GetText());
      // An emptied field means no discount, matching the blank that GetTekstKontrolki shows for
      // zero. Other text is converted by the same type that formats it.
      if (t.empty()) {
        k->SetRabatOdb(0);
      } else {
        TTRVRabatKontrahenta rabat;
        rabat.SetTekst(t);
        k->SetRabatOdb(rabat.GetWartosc());
      }
    }
  } else if (kontrolka == DtPierwTrans && CzyEdycja() && PierwTransEdycja && PierwTransWidoczna) {
    // The form's copy is updated together with the record, because DaneDoKontrolki refills the
    // picker from that copy. The record keeps this date as text among its descriptions.
    DataPierwTrans = DateOf(DtPierwTrans->GetDate());
    k->UstawOpis(OpisPierwszaTransakcja, DataNaTekstOpisu(DataPierwTrans));
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

bool TFmTRVFormularzStalegoKlienta::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                    bool dozwolony) {
  if (przycisk->HasName("FormularzZwykly")) {
    // Returning false without pressing the button reports the command as not handled. When
    // allowed, the press goes through the speed button, so shortcut and mouse lead to the same
    // click handler.
    if (!dozwolony) return false;
    KliknijPrzycisk(SbFormularzZwykly);
    return true;
  }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVFormularzStalegoKlienta::PrzedZapisem() {
  try {
    TDmTRVKontrahent* k = GetKontrahent();
    int id = -1, ilosc = 0;
    AnsiString nazwa;
    // The cheap conditions come first, so the search for duplicates runs only when the setting is
    // on and a NIP was entered. An empty NIP is never reported as repeated.
    if (Wykazy->GetParam(42, true)->GetAsInteger() != 0 && !Trim(k->GetNIP()).empty() &&
        k->CzyPowtorzonyNIP(id, nazwa, ilosc)) {
      // With one match the message names that contractor; with three it says "Jest już 3
      // kontrahentów" and names one as an example.
      const AnsiString tekst =
          (ilosc == 1 ? AnsiString("Jest już kontrahent o takim samym NIP: ")
                      : "Jest już " + IntToStr(ilosc) + " kontrahentów o takim samym NIP, np: ") +
          "[" + IntToStr(id) + "] " + nazwa + ".\r\nCzy na pewno zapisać ?";
      // No is the default button, so pressing Enter out of habit does not save a duplicate. Any
      // answer but Yes throws EAbort, which the VCL ends without an error message.
      if (Application->MessageBox(tekst, "Nieunikalny numer NIP", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
          IDYES)
        throw EAbort();
    }
    SprawdzKodKarty(true);
  } catch (...) {
    // Catches every exception, a refusal as well as a failed lookup, so that card reading goes on
    // in the form. The rethrow is essential: without it the caller would carry on with the save.
    TimerCzytnika->SetEnabled(true);
    throw;
  }
}

void TFmTRVFormularzStalegoKlienta::SprawdzKodKarty(bool zapis) {
  TDmTRVKontrahent* k = GetKontrahent();
  // Set before the checks, so the mark stays on the record even when a check below refuses.
  k->SetOdbiorca(true);
  // An empty code ends in one of three ways: a save is refused outright, a switch to the full form
  // goes on if the user says Yes, and any other answer moves the focus to the card field and
  // aborts.
  if (Trim(k->GetKodKarty()).empty()) {
    if (zapis) {
      Application->MessageBox(
          "Nie wpisano kodu karty stałego klienta.\r\nNie można zapisać danych stałego klienta bez kodu karty.",
          "Niekompletne dane", MB_OK | MB_ICONWARNING);
    } else if (Application->MessageBox(
                   "Nie wpisano kodu karty stałego klienta.\r\nCzy na pewno zmienić okno z danymi kontrahenta ?",
                   "Niekompletne dane", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES) {
      // Leaves before the duplicate check, since there is no code to compare.
      return;
    }
    AktywujKontrolke(EdKodKarty);
    throw EAbort();
  }
  int id = -1;
  AnsiString nazwa;
  if (Wykazy->GetParam(43, true)->GetAsInteger() != 0 && k->CzyPowtorzonyKodKarty(id, nazwa)) {
    const AnsiString tekst = "Jest już kontrahent o takim samym kodzie karty stałego klienta:\r\n[" + IntToStr(id) +
                             "] " + nazwa + ".\r\nCzy na pewno zapisać ?";
    if (Application->MessageBox(tekst, "Nieunikalny kod karty", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      throw EAbort();
  }
}

void TFmTRVFormularzStalegoKlienta::SbFormularzZwyklyClick(TObject*) {
  // The order matters: pending edits must reach the record first, because SprawdzKodKarty reads
  // the code from there. If it throws, the last two lines do not run, so the form stays in
  // regular-customer mode with no modal result set.
  ZatwierdzKontrolki();
  SprawdzKodKarty(false);
  GetKontrahent()->TrybStalegoKlienta = false;
  SetModalResult(mrRetry);
}

void TFmTRVFormularzStalegoKlienta::FormShow(TObject*) {
  // Only the first show starts the reader timer; later OnShow events leave it as it is.
  if (!PierwszePokazanie) return;
  PierwszePokazanie = false;
  TimerCzytnika->SetEnabled(true);
}

void TFmTRVFormularzStalegoKlienta::FormClose(TObject*, TCloseAction&) { TimerCzytnika->SetEnabled(false); }

void TFmTRVFormularzStalegoKlienta::TimerCzytnikaTimer(TObject*) {
  unsigned interwal = CzytnikCo;
  // Leaves with the timer still running, so polling resumes by itself once the card field is open,
  // no modal result is pending and this form is the active one again.
  if (!CzyPoleEdytowalne(AtrKodKarty) || GetModalResult() != mrNone || Screen->GetActiveForm() != this) return;
  // Off while the reader is queried, so that a new tick cannot enter this handler during the call
  // or while an error message is open.
  TimerCzytnika->SetEnabled(false);
  try {
    AnsiString kod;
    if (Wykazy->Baza->PodajKodDlaOknaWTimerze(GetHandle(), kod, EncodeTime(0, 0, 5, 0), true)) {
      AktywujKontrolke(EdKodKarty);
      // The code goes into the control only; KontrolkaDoDanych carries it to the record. Selecting
      // the text lets the next typed entry replace it.
      EdKodKarty->SetText(Trim(kod));
      EdKodKarty->SelectAll();
      UstawStan();
    }
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
    // After an error the next try waits 5 seconds instead of 0.4, so a broken reader does not
    // flood the user with messages. The next read without an error restores the short interval,
    // because interwal starts from CzytnikCo on each tick.
    interwal = CzytnikPoBledzie;
  } catch (...) {
    EMException::ShowExceptionNow(nullptr);
    interwal = CzytnikPoBledzie;
  }
  if (TimerCzytnika->GetInterval() != interwal) TimerCzytnika->SetInterval(interwal);
  TimerCzytnika->SetEnabled(true);
}

void ZainstalujFormularzStalegoKlienta() {
  // Registers a factory, so this has to run before a regular-customer form is requested. The form
  // is created without an owner, so no component frees it and whoever receives it must do so.
  UstawFormularzStalegoKlienta(
      [](TDmTRVKontrahent* kontrahent) { return new TFmTRVFormularzStalegoKlienta(nullptr, kontrahent); });
}
