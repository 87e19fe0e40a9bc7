/*
 * Drives a modal wizard that gives marked goods new purchase prices, and holds the base class its
 * sales counterpart builds on. A choice page of option buttons leads to one value page, and the
 * visible tab is the only record of which way of pricing is in effect. Editor texts pass through
 * Modyfikator or Cena into fields of the derived wizard, from which UstalCeny writes prices into
 * the entry Wpis. Pokaz fixes the order: choice page first, then stored settings, the modal run,
 * and the settings saved while the value page is still the visible one.
 */
#include "prices/Ftrvgczk.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "prices/Dtrvharm.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <cctype>
#include <memory>

namespace {

constexpr int kSzerokosc = 600;
constexpr int kWysokoscNaglowka = 36;

}  // namespace

// ---------------------------------------------------------------- registry numbers

Extended LiczbaZRejestru(int miejsca, bool ujemneDozwolone, const AnsiString& tekst) {
  Extended x = 0;
  try {
    x = TxfTools::ParseDBField(Trim(tekst));
  } catch (const std::exception&) {
    // A text that does not parse counts as 0, so one damaged value does not stop the remaining
    // settings from being read.
    return 0;
  }
  // Negatives are cut before rounding: with miejsca 2 and ujemneDozwolone false, "-3.5" gives 0
  // and "7.128" gives 7.13.
  if (x < 0 && !ujemneDozwolone) x = 0;
  return TxfTools::Round(x, miejsca);
}

AnsiString LiczbaDoRejestru(int miejsca, Extended wartosc) { return TxfTools::ToDBField(wartosc, 0, miejsca); }

// ---------------------------------------------------------------- the shared wizard

TFmTRVHarmWpisGrupowyBase::TFmTRVHarmWpisGrupowyBase(TComponent* owner, TDmTRVHarmWpis* wpis,
                                                     TVelSetOfIntegers* towary)
    : TFmTRVDialogEnterOK(owner), Wpis(wpis), Towary(towary) {
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetClientWidth(kSzerokosc);
  DodajOkIAnuluj("Dalej", "Rezygnacja");

  PnNaglowek = new TPanel(this);
  PnNaglowek->SetName("PnNaglowek");
  PnNaglowek->SetParent(this);
  PnNaglowek->SetAlign(alTop);
  PnNaglowek->SetBevelOuter(bvNone);
  PnNaglowek->SetHeight(kWysokoscNaglowka);
  PnNaglowek->SetCaption("");
  LblTowary = NowaEtykieta(PnNaglowek, "LblTowary", "", 12, 11, 150);
  EdTowary = new TEdit(this);
  EdTowary->SetName("EdTowary");
  EdTowary->SetParent(PnNaglowek);
  EdTowary->SetReadOnly(true);
  EdTowary->SetTabStop(false);
  // The field runs from 166 to 588 (600 - 178 = 422 wide), which leaves a margin of 12 at the
  // right edge, the same as the label has at the left.
  EdTowary->SetBounds(166, 7, kSzerokosc - 178, 23);

  PgCtrl = new TPageControl(this);
  PgCtrl->SetName("PgCtrl");
  PgCtrl->SetParent(this);
  PgCtrl->SetAlign(alClient);
  PgCtrl->SetTabStop(false);
  PgCtrl->OnChange = [this](TObject* s) { PgCtrlChange(s); };
  TsWybor = NowaStrona("TsWybor", "Sposób ustalenia");
}

TDmTRVWDWykazy* TFmTRVHarmWpisGrupowyBase::GetWykazy() { return Wpis->Wykazy; }

TTabSheet* TFmTRVHarmWpisGrupowyBase::NowaStrona(const char* nazwa, const char* tytul) {
  auto* s = new TTabSheet(this);
  s->SetName(nazwa);
  s->SetCaption(tytul);
  s->SetPageControl(PgCtrl);
  s->SetParent(PgCtrl);
  return s;
}

TLabel* TFmTRVHarmWpisGrupowyBase::NowaEtykieta(TWinControl* rodzic, const char* nazwa, const AnsiString& tekst,
                                                 int x, int y, int szer) {
  auto* l = new TLabel(this);
  l->SetName(nazwa);
  l->SetParent(rodzic);
  l->SetCaption(tekst);
  l->SetTransparent(true);
  l->SetBounds(x, y, szer, 17);
  return l;
}

TMEditor* TFmTRVHarmWpisGrupowyBase::NowyEdytor(TWinControl* rodzic, const char* nazwa, int x, int y, int szer) {
  auto* e = new TMEditor(this);
  e->SetName(nazwa);
  e->SetParent(rodzic);
  e->SetBounds(x, y, szer, 21);
  e->SetAlignment(maRightBottom);
  e->SetEditLimit(12);
  e->SetTabStop(true);
  PodlaczTekstyEdytora(this, e);
  return e;
}

TRadioButton* TFmTRVHarmWpisGrupowyBase::NowaOpcja(const char* nazwa, const AnsiString& tytul, TTabSheet* strona,
                                                    TMEditor* pierwszy, TMEditor* zatwierdzajacy) {
  auto* rb = new TRadioButton(this);
  rb->SetName(nazwa);
  rb->SetParent(TsWybor);
  rb->SetCaption(tytul);
  // The row comes from the number of options registered so far, so it must be computed before the
  // push_back below: the first button lands at 14, the next at 42, then 70. The order of the
  // NowaOpcja calls is therefore both the order on screen and the order the arrows walk.
  rb->SetBounds(16, 14 + 28 * static_cast<int>(opcje_.size()), kSzerokosc - 40, 19);
  rb->SetTabStop(false);
  rb->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
  // The page and both editors are stored as plain pointers, so a derived constructor has to create
  // them before it calls NowaOpcja. The form owns them.
  opcje_.push_back({rb, strona, pierwszy, zatwierdzajacy});
  return rb;
}

void TFmTRVHarmWpisGrupowyBase::UstalWysokosc(int wysokoscStron) {
  // The client area is the sum of the stacked parts: the 36 of the header, the tab row, the page
  // height passed in and the status bar.
  SetClientHeight(kWysokoscNaglowka + PgCtrl->GetTabHeight() + wysokoscStron + StatBar->GetHeight());
}

void TFmTRVHarmWpisGrupowyBase::PokazStrone(TTabSheet* strona) {
  // The wanted tab is shown and activated before the others are hidden. Hiding the active tab
  // first would make the page control choose another page by itself.
  strona->SetTabVisible(true);
  PgCtrl->SetActivePage(strona);
  for (int i = 0; i < PgCtrl->GetPageCount(); ++i)
    if (TTabSheet* s = PgCtrl->GetPages(i); s != strona) s->SetTabVisible(false);
}

bool TFmTRVHarmWpisGrupowyBase::CzyStronaWidoczna(TTabSheet* strona) const { return strona && strona->GetTabVisible(); }

TTabSheet* TFmTRVHarmWpisGrupowyBase::StronaWartosci() {
  // Gives the right answer only after PokazStrone has left a single tab visible; with several
  // visible it would return the page of the option registered first.
  for (const TOpcja& o : opcje_)
    if (CzyStronaWidoczna(o.Strona)) return o.Strona;
  return nullptr;
}

bool TFmTRVHarmWpisGrupowyBase::EnterZatwierdza(TWinControl* kontrolka) const {
  if (!kontrolka) return false;
  const bool wybor = CzyStronaWidoczna(TsWybor);
  for (const TOpcja& o : opcje_) {
    // An option button counts only while the choice page is up. On a page with several editors
    // just the Zatwierdzajacy one confirms, so Enter in an earlier editor does not save
    // half-filled values.
    if (wybor && kontrolka == o.Przycisk) return true;
    if (kontrolka == o.Zatwierdzajacy && CzyStronaWidoczna(o.Strona)) return true;
  }
  return false;
}

void TFmTRVHarmWpisGrupowyBase::PgCtrlChange(TObject* Sender) {
  (void)Sender;
  UstawStan();
}

void TFmTRVHarmWpisGrupowyBase::OdznaczOpcje() {
  for (const TOpcja& o : opcje_) {
    o.Przycisk->SetChecked(false);
    o.Przycisk->SetTabStop(false);
  }
}

void TFmTRVHarmWpisGrupowyBase::WybierzOpcje(TRadioButton* przycisk) {
  przycisk->SetChecked(true);
  // A window that is not shown yet cannot take the focus, so before ShowModal the button is only
  // noted as the active control and receives the focus when the window appears.
  if (GetVisible())
    AktywujKontrolke(przycisk);
  else
    SetActiveControl(przycisk);
}

bool TFmTRVHarmWpisGrupowyBase::PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) {
  for (size_t i = 0; i < opcje_.size(); ++i) {
    if (kontrolka != opcje_[i].Przycisk) continue;
    // The walk stops at both ends; the button reached is the one chosen.
    if (naprzod && i + 1 < opcje_.size())
      WybierzOpcje(opcje_[i + 1].Przycisk);
    else if (!naprzod && i > 0)
      WybierzOpcje(opcje_[i - 1].Przycisk);
    // True also at either end, where nothing moved; otherwise the base class would get the key and
    // could take the focus off the option buttons.
    return true;
  }
  return TFmTRVWDDlgBase::PrzejdzDoKontrolki(kontrolka, naprzod);
}

void TFmTRVHarmWpisGrupowyBase::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  // The lookup does more than find the field: the derived Modyfikator first switches the fraction
  // to the form in force, so the text returned is in that form.
  if (TTRVModyfikatorBase* m = Modyfikator(kontrolka)) {
    tekst = doWyswietlenia ? m->GetTekstDwaMiejsca() : m->GetTekst();
    return;
  }
  if (Extended* c = Cena(kontrolka)) {
    tekst = CenaNaTekst(doWyswietlenia, *c);
    return;
  }
  TFmTRVWDDlgBase::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVHarmWpisGrupowyBase::KontrolkaDoDanych(TWinControl* kontrolka) {
  TTRVModyfikatorBase* m = Modyfikator(kontrolka);
  Extended* c = Cena(kontrolka);
  if (m || c) {
    AnsiString biezacy;
    // The typed text is compared with the text the field would give for editing, not with the
    // shorter display text. Only a difference is written back, so moving through an editor without
    // typing leaves the number as it was, including digits its text may not show.
    GetTekstKontrolki(biezacy, kontrolka, false);
    // The cast holds because Modyfikator and Cena return non-null only for TMEditor controls; a
    // derived wizard must keep to that.
    const AnsiString tekst = static_cast<TMEditor*>(kontrolka)->GetText();
    if (tekst != biezacy) {
      if (m)
        m->SetTekst(tekst);
      else
        *c = CenaZTekstu(tekst);
    }
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVHarmWpisGrupowyBase::DaneDoKontrolki(TControl* kontrolka) {
  if (Modyfikator(kontrolka) || Cena(kontrolka)) {
    auto* e = static_cast<TMEditor*>(kontrolka);
    AnsiString tekst;
    GetTekstKontrolki(tekst, e, false);
    e->SetText(tekst);
    e->ResetView();
  }
  if (kontrolka == EdTowary) {
    AnsiString tekst;
    // One item is shown by number and name, as "[15] " followed by the name; several are shown
    // only as a count, as "zaznaczonych: 3".
    if (Towary->GetCount() == 1) {
      const int towId = Towary->GetValues(0);
      AnsiString nazwa;
      {
        // The inner block ends the life of the lock object as soon as the name is copied into a
        // local string, before any control is touched.
        TTRVBuforTowarow* bufor = GetWykazy()->BuforTowarow;
        TTRVBlokadaTowaru blokada(bufor, towId, true);
        nazwa = Trim(bufor->FieldByName("Nazwa")->GetAsString());
      }
      tekst = "[" + IntToStr(towId) + "] " + nazwa;
    } else {
      tekst = "zaznaczonych: " + IntToStr(Towary->GetCount());
    }
    EdTowary->SetText(tekst);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVHarmWpisGrupowyBase::UstawPrzyciski(TMStatusButtonBar* pasek) {
  const bool wybor = CzyStronaWidoczna(TsWybor);
  // Only the captions change with the page. The buttons keep the names "OK" and "Anuluj", which
  // PrzyciskStatusu goes by.
  if (TMStatusButton* ok = pasek->FindButton("OK")) ok->SetText(wybor ? "Dalej" : "Zapisz");
  if (TMStatusButton* anuluj = pasek->FindButton("Anuluj")) anuluj->SetText(wybor ? "Rezygnacja" : "Wstecz");
  TFmTRVDialogEnterOK::UstawPrzyciski(pasek);
}

// OK moves from the choice page to a value page and, there, writes the prices and closes; Anuluj
// goes the opposite way and closes from the choice page. For these two buttons false means the
// press was not permitted, true that it was dealt with, even when nothing changed.
bool TFmTRVHarmWpisGrupowyBase::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                bool dozwolony) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    ZatwierdzKontrolki();
    if (CzyStronaWidoczna(TsWybor)) {
      for (const TOpcja& o : opcje_) {
        if (!o.Przycisk->GetChecked()) continue;
        PokazStrone(o.Strona);
        // The focus can go to the first editor only after PokazStrone has made its page visible.
        AktywujKontrolke(o.Pierwszy);
        OdswiezKontrolki();
        return true;
      }
      // No option is checked, so there is no page to open: the user hears the standard beep and
      // stays on the choice page.
      MessageBeep(static_cast<UINT>(-1));
      return true;
    }
    // A stop of the refresh ends here silently, nothing written.
    GetWykazy()->OdswiezBuforTowarow(true);
    // The prices come before the modal result. If UstalCeny raises, mrOk is not set, so the window
    // does not close as saved and ZapiszDoRejestru has no reason to keep the settings.
    UstalCeny();
    SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    if (CzyStronaWidoczna(TsWybor)) {
      SetModalResult(mrCancel);
      return true;
    }
    // The refresh first drops a text being typed, before the focus leaves it.
    OdswiezKontrolki();
    PokazStrone(TsWybor);
    OdswiezKontrolki();
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- the last settings

AnsiString TFmTRVHarmWpisGrupowyBase::CzytajTekst(TRegistry* r, const char* nazwa) {
  // The type is checked first, so a number or binary value under this name counts as missing.
  if (r->GetDataType(nazwa) != TRegDataType::rdString) return "";
  std::string t;
  if (!r->TryReadString(nazwa, t)) return "";
  return Trim(t);
}

char TFmTRVHarmWpisGrupowyBase::PierwszaLitera(const AnsiString& t) {
  // The cast to unsigned char is required: toupper is undefined for negative values, which a char
  // above 127, such as an accented letter, may be. The code 0 for an empty text matches no case
  // label, so callers fall to their defaults.
  return t.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
}

bool TFmTRVHarmWpisGrupowyBase::FormaZTekstu(const AnsiString& t, bool inna) {
  switch (PierwszaLitera(t)) {
    case 'O': return true;
    case 'W': return false;
    default: return inna;
  }
}

AnsiString TFmTRVHarmWpisGrupowyBase::FormaNaTekst(bool forma) { return forma ? "Od_100" : "W_100"; }

void TFmTRVHarmWpisGrupowyBase::ZapiszTekst(TRegistry* r, const char* nazwa, const AnsiString& wartosc) {
  if (r->ValueExists(nazwa)) r->DeleteValue(nazwa);
  r->WriteString(nazwa, wartosc);
}

void TFmTRVHarmWpisGrupowyBase::CzytajModyfikator(TRegistry* r, const char* nazwa, bool formaZapisana,
                                                  bool formaWMocy, TTRVModyfikatorBase& m) {
  if (r->GetDataType(nazwa) == TRegDataType::rdString) {
    // The form has to be set before the number, because the number was saved in that form. With
    // "W_100" stored and form 1 in force, Opcja becomes 0, the number is taken as it stands, and
    // UstawOpcje(true) then switches it. Without a stored string only that last switch runs.
    m.Opcja = formaZapisana ? 1 : 0;
    m.SetWartosc(LiczbaZRejestru(6, true, CzytajTekst(r, nazwa)));
  }
  m.UstawOpcje(formaWMocy);
}

bool TFmTRVHarmWpisGrupowyBase::CzytajCene(TRegistry* r, const char* nazwa, Extended& cena) {
  if (r->GetDataType(nazwa) != TRegDataType::rdString) return false;
  // An unreadable string still counts as stored: "abc" sets cena to 0 and returns true, while a
  // missing value leaves cena alone and returns false.
  cena = LiczbaZRejestru(2, false, CzytajTekst(r, nazwa));
  return true;
}

namespace {
// Appended directly to the window's key, hence the leading backslash.
const char* const kPodklucz = "\\OstatnieUstawienia";
}  // namespace

bool TFmTRVHarmWpisGrupowyBase::Pokaz(const char* klucz) {
  // The choice page must be up before the settings are read, since reading ends by selecting an
  // option button on it.
  PokazStrone(TsWybor);
  WczytajUstawieniaOkna(klucz, nullptr);
  OdswiezKontrolki();
  const TModalResult wynik = ShowModal();
  // Called after a cancel too; ZapiszDoRejestru decides by the modal result whether the wizard's
  // own values are written.
  ZapiszUstawieniaOkna(klucz, nullptr);
  return wynik == mrOk;
}

void TFmTRVHarmWpisGrupowyBase::WczytajZRejestru(TRegistry* rejestr, AnsiString klucz) {
  TFmTRVWDDlgBase::WczytajZRejestru(rejestr, klucz);
  // Drops the option checked in the constructor, so that the selection below starts from a clear
  // page.
  OdznaczOpcje();
  AnsiString opcja;
  if (rejestr->OpenKeyReadOnly(klucz + kPodklucz)) {
    opcja = CzytajTekst(rejestr, "Opcja");
    CzytajUstawienia(rejestr);
    rejestr->CloseKey();
  }
  // Runs even when the subkey does not exist: opcja is then empty, its letter is 0, and
  // ZapamietanaOpcja answers with the wizard's default button.
  WybierzOpcje(ZapamietanaOpcja(PierwszaLitera(opcja)));
}

void TFmTRVHarmWpisGrupowyBase::ZapiszDoRejestru(TRegistry* rejestr, AnsiString klucz) {
  TFmTRVWDDlgBase::ZapiszDoRejestru(rejestr, klucz);
  TTabSheet* strona = StronaWartosci();
  // The base class has already stored its part by now. The wizard's own values are kept only after
  // a save, and the page test also protects ZapiszUstawienia from a null strona.
  if (GetModalResult() != mrOk || !strona) return;
  if (!rejestr->OpenKey(klucz + kPodklucz, true)) return;
  ZapiszUstawienia(rejestr, strona);
  rejestr->CloseKey();
}

// ---------------------------------------------------------------- the purchase-price wizard

TFmTRVHarmWpisGrupowaCenaZak::TFmTRVHarmWpisGrupowaCenaZak(TComponent* owner, TDmTRVHarmWpis* wpis,
                                                           TVelSetOfIntegers* towary)
    : TFmTRVHarmWpisGrupowyBase(owner, wpis, towary) {
  SetName("FmTRVHarmWpisGrupowaCenaZak");
  SetCaption("Ustalanie cen zakupu dla harmonogramu");
  RachunekRabatu = GetWykazy()->GetParam(2, true)->GetAsInteger() != 0;
  RachunekNarzutu = GetWykazy()->GetParam(3, true)->GetAsInteger() != 0;
  // The forms are set before any editor exists, so the first text shown is already in the form of
  // the catalogue settings.
  Rabat.UstawOpcje(RachunekRabatu);
  Narzut.UstawOpcje(RachunekNarzutu);
  LblTowary->SetCaption("Nowa cena dla towaru:");

  TsRabat = NowaStrona("TsRabat", "Rabat");
  NowaEtykieta(TsRabat, "LblRabat", "Rabat od aktualnie obowiązującej ceny zakupu:", 16, 24, 330);
  MEdRabat = NowyEdytor(TsRabat, "MEdRabat", 350, 22, 80);
  NowaEtykieta(TsRabat, "LblRabatProcent", "%", 436, 24, 20);

  TsNarzut = NowaStrona("TsNarzut", "Narzut");
  NowaEtykieta(TsNarzut, "LblNarzut", "Narzut do aktualnie obowiązującej ceny zakupu:", 16, 24, 330);
  MEdNarzut = NowyEdytor(TsNarzut, "MEdNarzut", 350, 22, 80);
  NowaEtykieta(TsNarzut, "LblNarzutProcent", "%", 436, 24, 20);

  TsCeny = NowaStrona("TsCeny", "Cena zakupu");
  NowaEtykieta(TsCeny, "LblCenyNaglowek", "Jednakowa cena zakupu dla wszystkich zaznaczonych towarów:", 16, 14,
               kSzerokosc - 40);
  NowaEtykieta(TsCeny, "LblCenaZak", "Cena zakupu po zmianie:", 32, 42, 200);
  MEdCenaZak = NowyEdytor(TsCeny, "MEdCenaZak", 236, 40, 100);
  LblZakBrutto = NowaEtykieta(TsCeny, "LblZakBrutto", "NETTO", 342, 42, 80);

  RbRabat = NowaOpcja("RbRabat", "wg rabatu od aktualnej ceny zakupu", TsRabat, MEdRabat, MEdRabat);
  RbNarzut = NowaOpcja("RbNarzut", "wg narzutu do aktualnej ceny zakupu", TsNarzut, MEdNarzut, MEdNarzut);
  RbCeny = NowaOpcja("RbCeny", "jednakowa cena zakupu dla wszystkich zaznaczonych towarów", TsCeny, MEdCenaZak,
                     MEdCenaZak);
  UstalWysokosc(104);
  WybierzOpcje(RbCeny);
}

TTRVModyfikatorBase* TFmTRVHarmWpisGrupowaCenaZak::Modyfikator(TControl* kontrolka) {
  if (kontrolka == MEdRabat) {
    // Set on each lookup, so whoever gets the pointer reads and writes the fraction in the form in
    // force.
    Rabat.UstawOpcje(RachunekRabatu);
    return &Rabat;
  }
  if (kontrolka == MEdNarzut) {
    Narzut.UstawOpcje(RachunekNarzutu);
    return &Narzut;
  }
  return nullptr;
}

Extended* TFmTRVHarmWpisGrupowaCenaZak::Cena(TControl* kontrolka) {
  return kontrolka == MEdCenaZak ? &CenaZak : nullptr;
}

void TFmTRVHarmWpisGrupowaCenaZak::CzytajUstawienia(TRegistry* rejestr) {
  const AnsiString ktoreCeny = CzytajTekst(rejestr, "KtoreCeny");
  // The form in force is the fallback: when no form text is stored, the number is taken as already
  // being in it.
  CzytajModyfikator(rejestr, "Rabat", FormaZTekstu(CzytajTekst(rejestr, "RachunekRabatu"), RachunekRabatu),
                    RachunekRabatu, Rabat);
  CzytajModyfikator(rejestr, "Narzut", FormaZTekstu(CzytajTekst(rejestr, "RachunekNarzutu"), RachunekNarzutu),
                    RachunekNarzutu, Narzut);
  // CenaZak is a net price, so one stored as gross is not taken over. A missing "KtoreCeny" passes
  // the test and the price is read.
  if (PierwszaLitera(ktoreCeny) != 'B') CzytajCene(rejestr, "CenaZak", CenaZak);
}

TRadioButton* TFmTRVHarmWpisGrupowaCenaZak::ZapamietanaOpcja(char litera) {
  // The letters are the initials of the texts ZapiszUstawienia writes under "Opcja". "Ceny" has no
  // case of its own and shares the default with an empty or unknown text.
  switch (litera) {
    case 'N': return RbNarzut;
    case 'R': return RbRabat;
    default: return RbCeny;
  }
}

void TFmTRVHarmWpisGrupowaCenaZak::ZapiszUstawienia(TRegistry* rejestr, TTabSheet* strona) {
  ZapiszTekst(rejestr, "Opcja", strona == TsRabat ? "Rabat" : strona == TsNarzut ? "Narzut" : "Ceny");
  ZapiszTekst(rejestr, "KtoreCeny", "Netto");
  ZapiszTekst(rejestr, "RachunekRabatu", FormaNaTekst(RachunekRabatu));
  ZapiszTekst(rejestr, "RachunekNarzutu", FormaNaTekst(RachunekNarzutu));
  if (strona == TsRabat) {
    Rabat.UstawOpcje(RachunekRabatu);
    // Six decimals match the precision CzytajModyfikator reads back; prices use two, as CzytajCene
    // does.
    ZapiszTekst(rejestr, "Rabat", LiczbaDoRejestru(6, Rabat.GetWartosc()));
  } else if (strona == TsNarzut) {
    Narzut.UstawOpcje(RachunekNarzutu);
    ZapiszTekst(rejestr, "Narzut", LiczbaDoRejestru(6, Narzut.GetWartosc()));
  } else {
    ZapiszTekst(rejestr, "CenaZak", LiczbaDoRejestru(2, CenaZak));
  }
}

void TFmTRVHarmWpisGrupowaCenaZak::UstalCeny() {
  TTabSheet* strona = StronaWartosci();
  TTRVBuforTowarow* bufor = GetWykazy()->BuforTowarow;
  Rabat.UstawOpcje(RachunekRabatu);
  Narzut.UstawOpcje(RachunekNarzutu);
  for (int i = 0; i < Towary->GetCount(); ++i) {
    const int towId = Towary->GetValues(i);
    // Each item is added to the entry before its price is set under the same number.
    Wpis->DodajTowar(towId, -1);
    // The equal price is the starting value, so on the TsCeny page the goods buffer is not
    // consulted and every item gets the same amount.
    Extended cena = CenaZak;
    if (strona != TsCeny) {
      Extended cenaZak = 0;
      {
        // The current price is read under the item's lock, and the lock object is gone before the
        // entry is written.
        TTRVBlokadaTowaru blokada(bufor, towId, true);
        cenaZak = CenaZPola(bufor->FieldByName("CenaEw"));
      }
      cena = strona == TsRabat ? Rabat.ObliczCene(cenaZak) : Narzut.ObliczCene(cenaZak);
    }
    Wpis->UstawCene(towId, 1, cena);
  }
}

bool UstalCenyZakGrupowo(TDmTRVHarmWpis* wpisZakupu, TVelSetOfIntegers* towary) {
  // A null set is treated like an empty one.
  if (!towary || towary->GetCount() == 0) return false;
  // The form has no owner, so the smart pointer is what frees it, also when Pokaz raises.
  std::unique_ptr<TFmTRVHarmWpisGrupowaCenaZak> okno(
      new TFmTRVHarmWpisGrupowaCenaZak(nullptr, wpisZakupu, towary));
  return okno->Pokaz("Okna\\GrupowaCenaZakHZC");
}
