/*
 * Lets the user choose a date range in a modal dialog that works on its own copy, Zakres. A change
 * in a control goes through KontrolkaDoDanych into Zakres, is put in order by Normalizuj and
 * returns to the screen through DaneDoKontrolki. The kind of range, 0 to 6, ties together the
 * radio buttons, the hidden shortcut buttons and the editors that are enabled; kinds 5 and 6 exist
 * only when Platnosci is set. EdytujZakresDat runs the dialog and copies the result back to the
 * caller only after OK, while Zapisz stores the range under its name.
 */
#include "documents/Ftrvzdat.h"

#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprot.h"
#include "framework/Utrvform.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>
#include <string>
#include <utility>

namespace {

// The rows' tops and the columns of the layout.
constexpr int LewaKlawisza = 8;
constexpr int LewaPrzycisku = 64;
constexpr int LewaEdytora = 214;

// These helpers make the window both owner and parent, so it frees the controls. Each takes the
// top of the row and applies its own offset: on the row at 96 a label stands at 96, a radio button
// at 94 and an editor or date field at 93.
TLabel* NowaEtykieta(TWinControl* okno, const char* nazwa, const char* tekst, int lewa, int gora, int szerokosc,
                     bool gruba) {
  auto* l = new TLabel(okno);
  l->SetName(nazwa);
  l->SetParent(okno);
  l->SetBounds(lewa, gora, szerokosc, 17);
  l->SetCaption(tekst);
  if (gruba) l->GetFont()->SetStyle({fsBold});
  return l;
}

TRadioButton* NowyPrzycisk(TWinControl* okno, const char* nazwa, const char* tekst, int gora) {
  auto* r = new TRadioButton(okno);
  r->SetName(nazwa);
  r->SetParent(okno);
  r->SetBounds(LewaPrzycisku, gora - 2, 146, 21);
  r->SetCaption(tekst);
  return r;
}

TDateTimePicker* NowaData(TWinControl* okno, const char* nazwa, int lewa, int gora, int szerokosc) {
  auto* d = new TDateTimePicker(okno);
  d->SetName(nazwa);
  d->SetParent(okno);
  d->SetBounds(lewa, gora - 3, szerokosc, 23);
  return d;
}

TMEditor* NowaLiczba(TWinControl* okno, const char* nazwa, int gora) {
  auto* e = new TMEditor(okno);
  e->SetName(nazwa);
  e->SetParent(okno);
  e->SetBounds(LewaEdytora, gora - 3, 76, 23);
  e->SetEditStyle(mesUpDown);
  e->SetAlignment(maRightBottom);
  e->SetEditLimit(5);
  e->SetTabStop(true);
  return e;
}

// A grid's in-place editor stands for its grid.
TWinControl* Kontrolka(TWinControl* k) {
  // The focus of a number field can lie in the grid's inner editor, so comparing the active
  // control with MEdIleDni or MEdTermin needs this step first. Only the direct parent is tested,
  // and null comes back as null.
  if (k && dynamic_cast<TMCustomGrid*>(k->GetParent())) return k->GetParent();
  return k;
}

}  // namespace

// The range is read through the pointer without a null test and copied; the pointer itself is not
// kept. Controls are created before the handlers are attached, since Przycisk returns the member
// pointers. The values reach the screen only when OdswiezKontrolki is called on the finished
// window.
TFmTRVZakresDat::TFmTRVZakresDat(TComponent* owner, TTRVZakresDat* zakres, AnsiString nazwa, bool platnosci)
    : TFmTRVWDDlgBase(owner) {
  SetName("FmTRVZakresDat");
  SetCaption("Wybierz zakres przeszukiwania");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetClientWidth(433);
  SetClientHeight(309);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  DodajOkIAnuluj("OK", "Anuluj");
  DodajPrzyciskPaska(przyciski, "Zapisz", "Zapisz jako domyślny", ShortCut(VK_F2, {ssAlt}));
  // The hidden Ctrl+letter keys of the kinds and of the future dates.
  const std::pair<const char*, char> ukryte[] = {{"Wszystkie", 'W'},    {"Dzisiaj", 'D'},         {"OstatnieDni", 'O'},
                                                 {"OdDaty", 'A'},       {"Zakres", 'Z'},          {"PlatneDoTerminu", 'P'},
                                                 {"PlatneDoDnia", 'T'}, {"Przyszlosc", 'F'}};
  // PrzyciskStatusu recognises these buttons by name, so both lists have to agree. The last kind
  // is called PlatneDoDnia here although its controls are named after PlatneDoDaty.
  for (const auto& [nazwa, litera] : ukryte)
    DodajPrzyciskPaska(przyciski, nazwa, nazwa, ShortCut(litera, {ssCtrl}), false);
  przyciski->EndUpdate();

  // A kind of range on the row at gora: its key's label and its radio button.
  auto rodzaj = [this](TLabel*& klawisz, TRadioButton*& przycisk, const std::string& nazwa, const char* skrot,
                      const char* tekst, int gora) {
    // The member pointers are filled through the references: the name OdDaty sets LblOdDaty and
    // RbOdDaty and gives the controls those same names.
    klawisz = NowaEtykieta(this, ("Lbl" + nazwa).c_str(), skrot, LewaKlawisza, gora, 52, true);
    przycisk = NowyPrzycisk(this, ("Rb" + nazwa).c_str(), tekst, gora);
  };
  LblWybor = NowaEtykieta(this, "LblWybor", "Pokazać dokumenty:", LewaKlawisza, 8, 200, false);
  rodzaj(LblWszystkie, RbWszystkie, "Wszystkie", "Ctrl+W", "WSZYSTKIE", 32);
  rodzaj(LblDzisiaj, RbDzisiaj, "Dzisiaj", "Ctrl+D", "DZISIEJSZE", 64);
  rodzaj(LblOstatnieDni, RbOstatnieDni, "OstatnieDni", "Ctrl+O", "Z OSTATNICH", 96);
  MEdIleDni = NowaLiczba(this, "MEdIleDni", 96);
  LblOstatnichDni = NowaEtykieta(this, "LblOstatnichDni", "DNI", 296, 96, 60, false);
  rodzaj(LblOdDaty, RbOdDaty, "OdDaty", "Ctrl+A", "OD DATY", 128);
  DtpOdDaty = NowaData(this, "DtpOdDaty", LewaEdytora, 128, 104);
  LblDoDzisiaj = NowaEtykieta(this, "LblDoDzisiaj", "DO DZISIAJ", 324, 128, 100, false);
  rodzaj(LblZakres, RbZakres, "Zakres", "Ctrl+Z", "Z OKRESU OD", 160);
  DtpPoczatek = NowaData(this, "DtpPoczatek", LewaEdytora, 160, 96);
  LblKoniec = NowaEtykieta(this, "LblKoniec", "DO", 314, 160, 20, false);
  DtpKoniec = NowaData(this, "DtpKoniec", 336, 160, 95);
  rodzaj(LblPlatneDoTerminu, RbPlatneDoTerminu, "PlatneDoTerminu", "Ctrl+P", "PŁATNE DO DZISIAJ", 192);
  MEdTermin = NowaLiczba(this, "MEdTermin", 192);
  LblPlatne = NowaEtykieta(this, "LblPlatne", "DNI", 296, 192, 60, false);
  rodzaj(LblPlatneDoDaty, RbPlatneDoDaty, "PlatneDoDaty", "Ctrl+T", "PŁATNE DO DNIA", 224);
  DtpDataPlat = NowaData(this, "DtpDataPlat", LewaEdytora, 224, 104);
  BvPrzyszlosc = new TBevel(this);
  BvPrzyszlosc->SetName("BvPrzyszlosc");
  BvPrzyszlosc->SetParent(this);
  BvPrzyszlosc->SetShape(bsTopLine);
  BvPrzyszlosc->SetBounds(LewaKlawisza, 254, 417, 2);
  LblPrzyszlosc = NowaEtykieta(this, "LblPrzyszlosc", "Ctrl+F", LewaKlawisza, 264, 52, true);
  CbPrzyszlosc = new TCheckBox(this);
  CbPrzyszlosc->SetName("CbPrzyszlosc");
  CbPrzyszlosc->SetParent(this);
  CbPrzyszlosc->SetBounds(LewaPrzycisku, 262, 364, 21);
  CbPrzyszlosc->SetCaption("pokazać też dokumenty z datą późniejszą niż dzisiejsza");
  CbPrzyszlosc->SetTabStop(false);

  // Tab order row by row.
  int kolejnosc = 0;
  // The position in this list is the tab order, counted from 0. CbPrzyszlosc is left out because
  // it takes no tab stop and is reached by Ctrl+F or the mouse.
  for (TWinControl* k : std::initializer_list<TWinControl*>{
           RbWszystkie, RbDzisiaj, RbOstatnieDni, MEdIleDni, RbOdDaty, DtpOdDaty, RbZakres, DtpPoczatek, DtpKoniec,
           RbPlatneDoTerminu, MEdTermin, RbPlatneDoDaty, DtpDataPlat})
    k->SetTabOrder(kolejnosc++);

  for (int i = 0; i <= 6; ++i) {
    TRadioButton* r = Przycisk(i);
    // Both a click and leaving the control report a change; KontrolkaDoDanych ignores a report
    // that leaves the kind as it was.
    r->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    r->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    // The focus on a kind's button chooses the kind.
    r->OnEnter = [r](TObject*) {
      // The button is captured by value, as r ends with each pass of the loop while the handler
      // lives on.
      if (!r->GetChecked()) r->SetChecked(true);
    };
  }
  for (TDateTimePicker* d : {DtpOdDaty, DtpPoczatek, DtpKoniec, DtpDataPlat}) {
    d->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
    d->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  }
  CbPrzyszlosc->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
  for (TMEditor* e : {MEdIleDni, MEdTermin}) {
    e->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString v, int i) {
      MEditorAcceptText(s, c, r, v, i);
    };
    e->OnGetEditText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { MEditorGetEditText(s, c, r, t); };
    e->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { MEditorGetText(s, c, r, t); };
  }
  MEdIleDni->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { MEdIleDniButtonClick(s, c, r, d); };
  MEdTermin->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { MEdTerminButtonClick(s, c, r, d); };

  Zakres = *zakres;
  NazwaZakresu = Trim(nazwa);
  // The flag has to be set before Normalizuj, which takes it to put the copied range in order.
  Platnosci = platnosci;
  Zakres.Normalizuj(Platnosci);

  for (TControl* k : std::initializer_list<TControl*>{LblPlatneDoTerminu, RbPlatneDoTerminu, MEdTermin, LblPlatne,
                                                       LblPlatneDoDaty, RbPlatneDoDaty, DtpDataPlat})
    k->SetVisible(Platnosci);
  // Hiding the two payment rows of 32 pixels each moves everything below up by 64: 254 becomes
  // 190, and the window height of 336 becomes 272.
  const int gora = Platnosci ? 254 : 190;
  BvPrzyszlosc->SetTop(gora);
  LblPrzyszlosc->SetTop(gora + 10);
  CbPrzyszlosc->SetTop(gora + 8);
  SetHeight(Platnosci ? 336 : 272);
}

TFmTRVZakresDat::~TFmTRVZakresDat() = default;

// Maps a kind to its button. The loops over 0 to 6 use the result without a null test, so a new
// kind needs a case here as well as wider loops; other numbers give null.
TRadioButton* TFmTRVZakresDat::Przycisk(int rodzaj) const {
  switch (rodzaj) {
    case 0: return RbWszystkie;
    case 1: return RbDzisiaj;
    case 2: return RbOstatnieDni;
    case 3: return RbOdDaty;
    case 4: return RbZakres;
    case 5: return RbPlatneDoTerminu;
    case 6: return RbPlatneDoDaty;
    default: return nullptr;
  }
}

// Returns false and leaves liczba untouched when the text is not a whole number. Spaces around it
// and a leading plus are dropped, so " +14 " gives 14 and "-3" gives -3, while an empty text or a
// lone "-" fails.
bool TFmTRVZakresDat::LiczbaZTekstu(AnsiString tekst, int& liczba) {
  tekst = Trim(tekst);
  if (!tekst.empty() && tekst[0] == '+') tekst = Trim(tekst.substr(1));
  // At most nine characters, a minus included, keep the value within int, so stoi below cannot
  // overflow.
  if (tekst.empty() || tekst.size() > 9) return false;
  size_t i = tekst[0] == '-' ? 1 : 0;
  if (i == tekst.size()) return false;
  for (size_t j = i; j < tekst.size(); ++j)
    if (tekst[j] < '0' || tekst[j] > '9') return false;
  liczba = std::stoi(tekst);
  return true;
}

// OstatniEdytor changes only when one of the six editors has the focus, so it still names the last
// one after the focus moves to a button or the check box. KontrolkaDoDanych uses it to send the
// focus back.
void TFmTRVZakresDat::UstawStan() {
  TFmTRVWDDlgBase::UstawStan();
  TWinControl* k = Kontrolka(GetAktywnaKontrolka());
  for (TWinControl* e : std::initializer_list<TWinControl*>{MEdIleDni, DtpOdDaty, DtpPoczatek, DtpKoniec, MEdTermin,
                                                             DtpDataPlat})
    if (k == e) OstatniEdytor = e;
}

bool TFmTRVZakresDat::PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) {
  kontrolka = Kontrolka(kontrolka);
  for (int i = 0; i <= 6; ++i) {
    if (kontrolka != Przycisk(i)) continue;
    int cel = naprzod ? i + 1 : i - 1;
    // At the end of the list the target falls back to the current button: from kind 4 forward
    // without payments 5 becomes 4, and from 6 the target 7 becomes 6. Backward from 0 gives -1,
    // which the next line rejects.
    if (cel > 6 || (cel == 5 && !Platnosci)) cel = i;
    if (cel >= 0 && cel != i) AktywujKontrolke(Przycisk(cel));
    // The move counts as handled even when the focus stays, so the base does not carry it
    // elsewhere.
    return true;
  }
  if (kontrolka == DtpPoczatek) {
    // The two dates of the period lead to each other whatever the direction.
    AktywujKontrolke(DtpKoniec);
    return true;
  }
  if (kontrolka == DtpKoniec) {
    AktywujKontrolke(DtpPoczatek);
    return true;
  }
  // These editors stand alone on their rows, so the focus stays where it is.
  if (kontrolka == MEdIleDni || kontrolka == DtpOdDaty || kontrolka == MEdTermin || kontrolka == DtpDataPlat)
    return true;
  return TFmTRVWDDlgBase::PrzejdzDoKontrolki(kontrolka, naprzod);
}

void TFmTRVZakresDat::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  // The text is made from Zakres, not from what the control holds. A term of 7 reads "+7", 0 reads
  // "+0" and -2 reads "-2"; LiczbaZTekstu drops the plus on the way back.
  if (kontrolka == MEdIleDni)
    tekst = IntToStr(Zakres.IleOstatnichDni);
  else if (kontrolka == MEdTermin)
    tekst = (Zakres.TerminPlatnosci >= 0 ? "+" : "") + IntToStr(Zakres.TerminPlatnosci);
  TFmTRVWDDlgBase::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// An editor's value is taken only while its own kind is chosen, so leaving a field of another kind
// cannot change the range. While the controls are being committed, other controls are not redrawn.
void TFmTRVZakresDat::KontrolkaDoDanych(TWinControl* kontrolka) {
  const bool zatwierdzanie = WTrakcieZatwierdzania;
  int rodzaj = -1;
  for (int i = 0; i <= 6; ++i)
    if (kontrolka == Przycisk(i)) rodzaj = i;
  if (rodzaj >= 0) {
    int nowy = -1;
    // The checked button is searched for instead of taking the one that reported, because a button
    // being left may no longer be the chosen one. If none is checked, nowy stays -1 and the kind
    // is kept.
    for (int i = 0; i <= 6 && nowy < 0; ++i)
      if ((i < 5 || Platnosci) && Przycisk(i)->GetChecked()) nowy = i;
    if (nowy >= 0 && nowy != Zakres.JakiZakres) {
      Zakres.JakiZakres = static_cast<std::uint8_t>(nowy);
      Zakres.Normalizuj(Platnosci);
      // A new kind enables other editors, so all the controls are refreshed, not just this button.
      if (!zatwierdzanie) OdswiezKontrolki();
    }
  } else if (kontrolka == MEdIleDni && Zakres.JakiZakres == 2) {
    // Text that is not a number leaves the previous count in place, since LiczbaZTekstu writes
    // only on success.
    LiczbaZTekstu(MEdIleDni->GetText(), Zakres.IleOstatnichDni);
    Zakres.Normalizuj(Platnosci);
  } else if (kontrolka == DtpOdDaty && Zakres.JakiZakres == 3) {
    Zakres.DataPoczatkowa = DtpOdDaty->GetDate();
    Zakres.Normalizuj(Platnosci);
  } else if (kontrolka == DtpPoczatek && Zakres.JakiZakres == 4) {
    Zakres.PoczatekZakresu = DtpPoczatek->GetDate();
    // The start drags the end along: with the end on day 5, choosing day 10 as the start sets both
    // to day 10. The branch for the end does the same the other way round.
    if (Zakres.KoniecZakresu < Zakres.PoczatekZakresu) Zakres.KoniecZakresu = Zakres.PoczatekZakresu;
    Zakres.Normalizuj(Platnosci);
    // The other date may just have been moved, so its field is redrawn.
    if (!zatwierdzanie) DaneDoKontrolki(DtpKoniec);
  } else if (kontrolka == DtpKoniec && Zakres.JakiZakres == 4) {
    Zakres.KoniecZakresu = DtpKoniec->GetDate();
    if (Zakres.PoczatekZakresu > Zakres.KoniecZakresu) Zakres.PoczatekZakresu = Zakres.KoniecZakresu;
    Zakres.Normalizuj(Platnosci);
    if (!zatwierdzanie) DaneDoKontrolki(DtpPoczatek);
  } else if (kontrolka == MEdTermin && Zakres.JakiZakres == 5) {
    LiczbaZTekstu(MEdTermin->GetText(), Zakres.TerminPlatnosci);
    Zakres.Normalizuj(Platnosci);
  } else if (kontrolka == DtpDataPlat && Zakres.JakiZakres == 6) {
    Zakres.DataPlatnosci = DtpDataPlat->GetDate();
    Zakres.Normalizuj(Platnosci);
  } else if (kontrolka == CbPrzyszlosc && Zakres.JakiZakres >= 1 && Zakres.JakiZakres <= 3) {
    Zakres.PrzyszloscTez = CbPrzyszlosc->GetChecked();
    // The check box does not keep the focus: it goes to the chosen kind's editor if that was the
    // last one used, otherwise to the kind's button.
    if (Kontrolka(GetAktywnaKontrolka()) == CbPrzyszlosc) {
      if (Zakres.JakiZakres == 1)
        AktywujKontrolke(RbDzisiaj);
      else if (Zakres.JakiZakres == 2)
        AktywujKontrolke(OstatniEdytor == MEdIleDni ? static_cast<TWinControl*>(MEdIleDni) : RbOstatnieDni);
      else
        AktywujKontrolke(OstatniEdytor == DtpOdDaty ? static_cast<TWinControl*>(DtpOdDaty) : RbOdDaty);
    }
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVZakresDat::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  kontrolka = Kontrolka(kontrolka);
  // Enter confirms the dialog where nothing more is to be filled in on the row. The other buttons
  // and the start date are left to the base. UstawPrzyciski holds the same list for the shortcut
  // text, so the two have to change together.
  if (kontrolka == RbWszystkie || kontrolka == RbDzisiaj || kontrolka == MEdIleDni || kontrolka == DtpOdDaty ||
      kontrolka == DtpKoniec || kontrolka == MEdTermin || kontrolka == DtpDataPlat) {
    przejdzDalej = false;
    // Ctrl+Enter also stays in the control but does not press OK.
    if (!ctrlEnter) StatBar->ButtonByName("OK")->DoClick();
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVZakresDat::DaneDoKontrolki(TControl* kontrolka) {
  const int rodzaj = Zakres.JakiZakres;
  // Each button compares its own index with the kind, so a full refresh leaves one checked; kinds
  // 5 and 6 are never checked without payments.
  for (int i = 0; i <= 6; ++i)
    if (kontrolka == Przycisk(i)) Przycisk(i)->SetChecked(rodzaj == i && (i < 5 || Platnosci));
  if (kontrolka == MEdIleDni) {
    // The open editor is dropped before the view is reset, so unfinished typing does not cover the
    // value from Zakres. The number itself is supplied by GetTekstKontrolki.
    MEdIleDni->DiscardEditor();
    MEdIleDni->ResetView();
    MEdIleDni->SetEnabled(rodzaj == 2);
  } else if (kontrolka == DtpOdDaty) {
    DtpOdDaty->SetDate(Zakres.DataPoczatkowa);
    DtpOdDaty->SetEnabled(rodzaj == 3);
  } else if (kontrolka == DtpPoczatek || kontrolka == DtpKoniec) {
    auto* d = static_cast<TDateTimePicker*>(kontrolka);
    d->SetDate(kontrolka == DtpPoczatek ? Zakres.PoczatekZakresu : Zakres.KoniecZakresu);
    // Both dates are enabled only for kind 4, the same condition under which KontrolkaDoDanych
    // accepts them.
    d->SetEnabled(rodzaj == 4);
  } else if (kontrolka == MEdTermin) {
    if (Platnosci) {
      MEdTermin->DiscardEditor();
      MEdTermin->ResetView();
      MEdTermin->SetEnabled(rodzaj == 5);
      // The caption is singular for 1 and -1 and plural for other numbers, 0 included.
      LblPlatne->SetCaption(Zakres.TerminPlatnosci == 1 || Zakres.TerminPlatnosci == -1 ? "DZIEŃ" : "DNI");
    } else {
      MEdTermin->SetEnabled(false);
    }
  } else if (kontrolka == DtpDataPlat) {
    if (Platnosci) DtpDataPlat->SetDate(Zakres.DataPlatnosci);
    DtpDataPlat->SetEnabled(Platnosci && rodzaj == 6);
  } else if (kontrolka == CbPrzyszlosc) {
    CbPrzyszlosc->SetChecked(Zakres.PrzyszloscTez);
    // Later dates can be added only to kinds 1 to 3; KontrolkaDoDanych and the Przyszlosc button
    // test the same bounds.
    CbPrzyszlosc->SetEnabled(rodzaj >= 1 && rodzaj <= 3);
    LblPrzyszlosc->SetEnabled(CbPrzyszlosc->GetEnabled());
    CbPrzyszlosc->SetTabStop(false);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVZakresDat::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TWinControl* k = Kontrolka(GetAktywnaKontrolka());
  const bool enterOK = k && (k == RbWszystkie || k == RbDzisiaj || k == MEdIleDni || k == DtpOdDaty ||
                             k == DtpKoniec || k == MEdTermin || k == DtpDataPlat);
  // The text next to OK mentions Enter only where EnterWKontrolce would press it.
  pasek->ButtonByName("OK")->SetShortCutText(enterOK ? "F2, Enter" : "");
  pasek->ButtonByName("Zapisz")->SetText(Platnosci ? "Zapisz jako domyślny dla rozliczeń" : "Zapisz jako domyślny");
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVZakresDat::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("Zapisz")) {
    if (!dozwolony) return false;
    // Values still being edited are committed first, otherwise the saved range would lack them.
    // Saving does not touch the caller's range.
    ZatwierdzKontrolki();
    Zakres.ZapiszZakres(NazwaZakresu);
    return true;
  }
  // The index in this table is the kind, so the order has to match Przycisk.
  static const char* const rodzaje[] = {"Wszystkie", "Dzisiaj", "OstatnieDni", "OdDaty", "Zakres",
                                        "PlatneDoTerminu", "PlatneDoDnia"};
  for (int i = 0; i <= 6; ++i) {
    if (!przycisk->HasName(rodzaje[i])) continue;
    if (!dozwolony || (i >= 5 && !Platnosci)) return false;
    TRadioButton* r = Przycisk(i);
    // Moving the focus is enough to choose the kind, as the button's OnEnter checks it.
    if (Kontrolka(GetAktywnaKontrolka()) != r) AktywujKontrolke(r);
    return true;
  }
  if (przycisk->HasName("Przyszlosc")) {
    if (!dozwolony || Zakres.JakiZakres < 1 || Zakres.JakiZakres > 3) return false;
    Zakres.PrzyszloscTez = !Zakres.PrzyszloscTez;
    // The flag is raised before the redraw, so WTrakcieZmiany is already set when SetChecked runs
    // on a box whose OnClick reports changes.
    TTRVFlaga flaga(WTrakcieZmiany);
    DaneDoKontrolki(CbPrzyszlosc);
    return true;
  }
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVZakresDat::MEdIleDniButtonClick(TMCustomGrid*, int, int, bool& Down) {
  // The inner editor is closed before the number changes, so it is not open over the new value.
  MEdIleDni->HideEditorNoMove();
  // One press moves the count by one: 7 becomes 6 with Down and 8 without. Normalizuj then has the
  // last word on the result.
  Zakres.IleOstatnichDni += Down ? -1 : 1;
  Zakres.Normalizuj(Platnosci);
  TTRVFlaga flaga(WTrakcieZmiany);
  DaneDoKontrolki(MEdIleDni);
}

void TFmTRVZakresDat::MEdTerminButtonClick(TMCustomGrid*, int, int, bool& Down) {
  MEdTermin->HideEditorNoMove();
  Zakres.TerminPlatnosci += Down ? -1 : 1;
  Zakres.Normalizuj(Platnosci);
  TTRVFlaga flaga(WTrakcieZmiany);
  // This redraw also renews the caption beside the number: going from 2 to 1 turns "DNI" into
  // "DZIEŃ".
  DaneDoKontrolki(MEdTermin);
}

// Returns true only for OK; otherwise the caller's range keeps its old value. The window has no
// owner, so the unique_ptr is what frees it, also when an exception is thrown.
bool EdytujZakresDat(TTRVZakresDat* zakres, AnsiString nazwa, bool platnosci) {
  auto okno = std::make_unique<TFmTRVZakresDat>(nullptr, zakres, nazwa, platnosci);
  const AnsiString klucz = "Okna\\" + Trim(nazwa);
  okno->WczytajUstawieniaOkna(klucz, nullptr);
  // The controls receive the range here, after the window's settings are read and before it is
  // shown.
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  // The window's settings are written after OK and after cancelling alike.
  okno->ZapiszUstawieniaOkna(klucz, nullptr);
  if (ok) *zakres = okno->Zakres;
  return ok;
}
