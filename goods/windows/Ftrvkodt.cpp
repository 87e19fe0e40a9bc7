/*
 * Runs the till dialog that turns a typed or scanned code, a pick from the goods list or a
 * weighing into one goods id with an optional quantity. WybierzTowarWgKodu builds the form, sets
 * its inputs, shows it and copies the outcome from its fields. Inside, Enter, the asterisk and the
 * reader timer all click status buttons, and PrzyciskStatusu clears the last choice before it runs
 * a command. A command leaves its answer in WybranyTowId, WpisanyKod and Ilosc and closes the form
 * with mrOk for goods or mrYes for a customer card. Tryb 0 opens or browses goods and returns no
 * choice.
 */
#include "goods/windows/Ftrvkodt.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvzacz.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvprtw.h"
#include "goods/Utrvtow.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/catalogue/Ftrvtary.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>
#include <utility>

namespace {

// Hooks shared by every dialog instance. Utworz, Zwolnij and CzyTowarWazony are tested before use,
// while CzySkonfigurowana, CzyGotowa and Zwaz are called directly once a scale exists, so a hook
// that supplies Utworz must supply these three as well.
TTRVZaczep<TTRVWagaKoduTowaru> WagaKodu;
TTRVZaczep<TTRVKartaKoduTowaru> KartaKodu;

// A scale the dialog made, freed the way its hook makes it.
void ZwolnijWage(TDmTRVWagaPrzyKasie* waga) {
  // A null scale is accepted, so callers need not check whether one was made.
  if (waga && WagaKodu().Zwolnij) WagaKodu().Zwolnij(waga);
}

}  // namespace

TTRVWagaKoduTowaru UstawWageKoduTowaru(TTRVWagaKoduTowaru waga) { return WagaKodu.Ustaw(std::move(waga)); }

TTRVKartaKoduTowaru UstawKarteKoduTowaru(TTRVKartaKoduTowaru karta) { return KartaKodu.Ustaw(std::move(karta)); }

namespace {

// Settings key under which the state of CbArtykuly is kept between openings.
const char* const kKlucz = "Okna\\KodTowaru";
// PomijacOknoKodTowaru: the goods list opens at once, without the dialog.
constexpr int kPomijacOkno = 300;
// Parameter that makes the CbArtykuly panel available, provided the goods list also has a
// ListaArtykulow.
constexpr int kArtykuly = 59;

// A parameter that does not exist counts as switched off, the same as a stored 0.
bool Ustawienie(TDmTRVWDWykazy* wykazy, int numer) {
  TMCfgParam* p = wykazy->GetParam(numer, false);
  return p && p->GetAsInteger() != 0;
}

bool Prawo(TDmTRVWDWykazy* wykazy, int numer) { return wykazy->Baza->GetUprawnienia()->Contains(numer); }

// Without a KontrolaCentralna object the answer is false, so goods are managed locally.
bool CentralaZarzadzaTowarami(TDmTRVWDWykazy* wykazy) {
  return wykazy->KontrolaCentralna && wykazy->KontrolaCentralna->ZarzTowK;
}

const char* const kPelnyKodWazony = "Ilość towaru wynika z kodu i nie może być dodatkowo wprowadzona.";
const char* const kUjemnaIlosc = "Wprowadzono ujemną ilość towaru.\r\nMożna zwracać tylko opakowania zwrotne.";

}  // namespace

// ------------------------------------------------------------------ construction

TFmTRVKodTowaru::TFmTRVKodTowaru(TComponent* owner, TDmTRVListaTowarow* listaTowarow,
                                 TDmTRVListaKodowWazonych* listaKodowWazonych, TDmTRVRabatyKasowe* rabatyKasowe,
                                 std::uint8_t tryb)
    : TFmTRVWDDlgBase(owner),
      Wykazy(listaKodowWazonych->Wykazy),
      Tryb(tryb),
      ListaTowarow(listaTowarow),
      ListaKodowWazonych(listaKodowWazonych),
      RabatyKasowe(rabatyKasowe) {
  // Wykazy was taken from listaKodowWazonych in the initialiser list, so that argument must not be
  // null.
  UstawDialogStaly(this, "FmTRVKodTowaru", "Wpisz kod towaru", 410);
  // With key preview the form sees each key before the focused control, which lets FormKeyPress
  // take the asterisk before EdKod receives it.
  SetKeyPreview(true);
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnKeyPress = [this](TObject* s, char32_t& k) { FormKeyPress(s, k); };

  // The names in the first column are the keys that PrzyciskStatusu, UstawPrzyciski and Kliknij
  // look buttons up by, so renaming one means changing it in all of them.
  StatBar->GetButtons()->AddRows({{"Kod", "Znajdź", ShortCut(VK_F2, {}), "F2, Enter", true},
                                  {"Lista", "Z listy", ShortCut(VK_F3, {}), "", true},
                                  {"Dodaj", "Nowy", ShortCut(VK_INSERT, {}), "", true},
                                  {"Ilosc", "Ile x Kod", 0, "*", true},
                                  {"Zwaz", "Zważ", ShortCut(VK_F5, {}), "", true},
                                  {"Anuluj", "Anuluj", ShortCut(VK_ESCAPE, {}), "", true},
                                  {"Zamknij", "Zamknij paragon", ShortCut(VK_ADD, {}), "szary +", true},
                                  {"Artykuly", "Artykuly", ShortCut(VK_F8, {}), "", false}});

  PanWszystko = NowyPanel(this, this, "PanWszystko", alTop, bvNone);
  PanWszystko->SetHeight(40);

  // Hidden until a quantity exists. When shown it takes 113 pixels on the left, and PanKod,
  // aligned to the client area, gives up that space.
  PanIlosc = NowyPanel(this, PanWszystko, "PanIlosc", alLeft, bvNone);
  PanIlosc->SetWidth(113);
  PanIlosc->SetVisible(false);
  MEdIlosc = new TMEditor(this);
  MEdIlosc->SetName("MEdIlosc");
  MEdIlosc->SetParent(PanIlosc);
  MEdIlosc->SetBounds(8, 9, 80, 23);
  MEdIlosc->SetAlignment(maRightBottom);
  MEdIlosc->SetTabStop(true);
  MEdIlosc->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) {
    MEditorGetText(static_cast<TMEditor*>(g), c, r, t);
  };
  MEdIlosc->OnGetEditText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) {
    MEditorGetEditText(static_cast<TMEditor*>(g), c, r, t);
  };
  MEdIlosc->OnAcceptText = [this](TMCustomGrid* g, int c, int r, const AnsiString t, int idx) {
    MEditorAcceptText(static_cast<TMEditor*>(g), c, r, t, idx);
  };
  NowaEtykieta(this, PanIlosc, "LblRazy", "x", 96, 12, 10);

  PanKod = NowyPanel(this, PanWszystko, "PanKod", alClient, bvNone);
  LblKod = NowaEtykieta(this, PanKod, "LblKod", "Kod towaru:", 8, 12, 76);
  // The 96 is the left offset of 88 plus a right margin of 8. The right anchor then keeps that
  // margin when PanIlosc narrows the panel.
  EdKod = NowePole(this, PanKod, "EdKod", 88, 9, GetClientWidth() - 96);
  EdKod->SetAnchors({akLeft, akTop, akRight});
  EdKod->OnChange = [this](TObject* s) { EdKodChange(s); };
  LblKod->SetFocusControl(EdKod);

  PanArtykuly = NowyPanel(this, this, "PanArtykuly", alTop, bvNone);
  PanArtykuly->SetHeight(17);
  NowaEtykieta(this, PanArtykuly, "LblArtykuly", "F8", 8, 0, 20);
  CbArtykuly = new TCheckBox(this);
  CbArtykuly->SetName("CbArtykuly");
  CbArtykuly->SetParent(PanArtykuly);
  CbArtykuly->SetCaption("Wybór artykułu przed wyświetleniem listy towarów");
  CbArtykuly->SetBounds(32, 0, 370, 17);
  CbArtykuly->SetTabStop(false);
  CbArtykuly->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };

  TimerCzytnika = new TTimer(this);
  TimerCzytnika->SetName("TimerCzytnika");
  // The timer stays off until FormShow, so no reader code is fetched while the form is still being
  // built or when the dialog is skipped.
  TimerCzytnika->SetEnabled(false);
  TimerCzytnika->SetInterval(300);
  TimerCzytnika->OnTimer = [this](TObject* s) { TimerCzytnikaTimer(s); };

  // Needs both panels and the status bar to exist, because it positions one and adds up the
  // heights of all three.
  UstawPanelArtykulow();
  SetActiveControl(EdKod);
}

// Stops the timer before the scale goes, and returns the scale through the hook that made it.
TFmTRVKodTowaru::~TFmTRVKodTowaru() {
  TimerCzytnika->SetEnabled(false);
  ZwolnijWage(Waga);
}

// Decides once, at construction, whether the article checkbox is offered, and fits the form to it.
// With the panel the client height is 40 + 17 plus the status bar, without it 40 plus the status
// bar.
void TFmTRVKodTowaru::UstawPanelArtykulow() {
  WyborArtykuluDostepny = ListaTowarow && ListaTowarow->ListaArtykulow && Ustawienie(Wykazy, kArtykuly);
  // Below the code, as the top-aligned panels follow their tops.
  PanArtykuly->SetTop(PanWszystko->GetTop() + PanWszystko->GetHeight());
  PanArtykuly->SetVisible(WyborArtykuluDostepny);
  SetClientHeight(PanWszystko->GetHeight() + (WyborArtykuluDostepny ? PanArtykuly->GetHeight() : 0) +
                  StatBar->GetHeight());
}

// Makes a scale only for Tryb 1 to 3 and only when a quantity is allowed, so IloscDozwolona has to
// be set before the call. A scale from an earlier call is released first. The result is false when
// no hook is set or the hook gives no scale.
bool TFmTRVKodTowaru::UtworzWage() {
  ZwolnijWage(Waga);
  Waga = nullptr;
  if (Tryb >= 1 && Tryb <= 3 && IloscDozwolona && WagaKodu().Utworz) Waga = WagaKodu().Utworz(Wykazy);
  return Waga != nullptr;
}

// ------------------------------------------------------------------ controls

void TFmTRVKodTowaru::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (kontrolka == MEdIlosc) {
    // The editor holds no value of its own: shown and edited text both come from Ilosc, so code
    // that changes Ilosc only has to repaint it.
    tekst = IloscNaTekst(0, false, Ilosc);
    return;
  }
  TFmTRVWDDlgBase::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVKodTowaru::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == MEdIlosc) {
    // A hidden editor must not write back, or its text could replace a quantity that was never
    // offered for editing.
    if (!PanIlosc->GetVisible()) return;
    const AnsiString tekst = Trim(MEdIlosc->GetText());
    Ilosc = tekst.empty() ? 0 : IloscZTekstu(tekst, 3, true);
    // An emptied field counts as 0, and 0 means no quantity, so both flags fall and focus returns
    // to the code. Any other value keeps IloscZWagi, so a corrected weighing still goes through
    // the tare step.
    if (Ilosc == 0) {
      IloscPodana = false;
      IloscZWagi = false;
      AktywujKontrolke(EdKod);
    }
    return;
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

// Enter in the code field never moves focus on. It searches for the code, or opens the goods list
// when the field is blank, and Ctrl+Enter is left to the base class.
void TFmTRVKodTowaru::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == EdKod && !ctrlEnter) {
    przejdzDalej = false;
    Kliknij(Trim(EdKod->GetText()).empty() ? "Lista" : "Kod");
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVKodTowaru::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == MEdIlosc || kontrolka == PanIlosc) {
    const bool widoczny = IloscWpisana();
    // Focus has to leave the editor before its panel is hidden, otherwise the next keys or scan
    // would have no visible field to go to.
    if (!widoczny && GetAktywnaKontrolka() == MEdIlosc) AktywujKontrolke(EdKod);
    PanIlosc->SetVisible(widoczny);
    MEdIlosc->Invalidate();
    return;
  }
  if (kontrolka == CbArtykuly) {
    // The checkbox is switched by F8 or the mouse and never keeps focus, so that typing always
    // lands in the code field.
    CbArtykuly->SetTabStop(false);
    if (GetAktywnaKontrolka() == CbArtykuly) AktywujKontrolke(EdKod);
    return;
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

// Derives the buttons from three facts: whether the code field is blank, whether focus is in the
// quantity, and whether a quantity is already given. PrzyciskStatusu refuses disabled buttons, so
// the conditions here also decide which commands can run.
void TFmTRVKodTowaru::UstawPrzyciski(TMStatusButtonBar* pasek) {
  const bool pusty = Trim(EdKod->GetText()).empty();
  const bool wIlosci = GetAktywnaKontrolka() == MEdIlosc;
  TMStatusButton* kod = pasek->ButtonByName("Kod");
  TMStatusButton* lista = pasek->ButtonByName("Lista");
  TMStatusButton* dodaj = pasek->ButtonByName("Dodaj");
  TMStatusButton* zamknij = pasek->ButtonByName("Zamknij");
  zamknij->SetShortCut(ShortCut(VK_ADD, {}));
  zamknij->SetShortCutText("szary +");
  if (pusty) {
    kod->SetShortCutText("");
    kod->SetVisible(false);
    lista->SetShortCutText(wIlosci ? "F2, F3" : "F2, F3, Enter");
    lista->SetVisible(true);
    dodaj->SetEnabled(false);
    dodaj->SetVisible(false);
    // Closing the receipt is offered only if the caller passed a flag to set and no quantity is
    // waiting for its goods.
    const bool paragon = ZamknijParagon && !IloscWpisana();
    zamknij->SetEnabled(paragon);
    zamknij->SetVisible(paragon);
  } else {
    kod->SetShortCutText(wIlosci ? "" : "F2, Enter");
    kod->SetVisible(true);
    lista->SetShortCutText("");
    lista->SetVisible(true);
    // Adding goods needs right 12 or 78 and is off when the central office manages goods.
    dodaj->SetEnabled(!CentralaZarzadzaTowarami(Wykazy) && (Prawo(Wykazy, 12) || Prawo(Wykazy, 78)));
    dodaj->SetVisible(true);
    zamknij->SetEnabled(false);
    zamknij->SetVisible(false);
  }
  TMStatusButton* ilosc = pasek->ButtonByName("Ilosc");
  // The code field doubles as input for the quantity, so the button needs some text there and
  // disappears once a quantity has been taken.
  const bool iloscDostepna = IloscDozwolona && !IloscPodana && !pusty;
  ilosc->SetEnabled(iloscDostepna);
  ilosc->SetVisible(iloscDostepna);
  TMStatusButton* zwaz = pasek->ButtonByName("Zwaz");
  const bool waga = Waga && IloscDozwolona && !IloscPodana;
  zwaz->SetVisible(waga);
  // While a code is typed the button stays visible but disabled, since weighing writes its own
  // code into the field.
  zwaz->SetEnabled(waga && pusty);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

void TFmTRVKodTowaru::EdKodChange(TObject*) { UstawStan(); }

// ------------------------------------------------------------------ commands

bool TFmTRVKodTowaru::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  static const char* const wlasne[] = {"Kod", "Lista", "Dodaj", "Ilosc", "Zwaz", "Anuluj", "Zamknij", "Artykuly"};
  const char* nazwa = nullptr;
  for (const char* n : wlasne)
    if (przycisk->HasName(n)) nazwa = n;
  if (!nazwa) return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
  if (!przycisk->GetEnabled()) return false;
  // Each command starts with no choice, so an id left by a refused attempt cannot be returned by a
  // later one.
  WybranyTowId = -1;
  WpisanyKod.clear();
  IleWKodzie = 1;
  const AnsiString n = nazwa;
  if (n == "Kod") return Kod();
  if (n == "Lista") return Lista();
  if (n == "Dodaj") return Dodaj();
  if (n == "Ilosc") return PodajIlosc();
  if (n == "Zwaz") return Zwaz();
  if (n == "Anuluj") {
    SetModalResult(mrCancel);
    return true;
  }
  if (n == "Zamknij") {
    if (!ZamknijParagon || IloscWpisana()) return false;
    *ZamknijParagon = true;
    SetModalResult(mrCancel);
    return true;
  }
  // Artykuly
  if (!WyborArtykuluDostepny) return false;
  CbArtykuly->SetChecked(!CbArtykuly->GetChecked());
  DaneDoKontrolki(CbArtykuly);
  return true;
}

// Checks the entered code in a fixed order: customer card, completion of a weighed code, search,
// then the rules on assortment, weighing, quantity and deleted goods. A refusal shows its reason
// and leaves the dialog open for another try.
bool TFmTRVKodTowaru::Kod() {
  ZatwierdzKontrolki();
  WpisanyKod = Trim(EdKod->GetText());
  if (WpisanyKod.empty()) {
    Kliknij("Lista");
    return true;
  }

  // A regular-customer card closes the dialog with its code.
  if (RabatyKasowe && KartaKodu()) {
    AnsiString karta = WpisanyKod;
    if (KartaKodu()(RabatyKasowe, karta)) {
      // A card together with a quantity is taken for a mistake: the quantity is dropped and the
      // card has to be entered again.
      if (IloscPodana) {
        WyczyscIlosc();
        Ostrzez("Wpisano ilość i wprowadzono kod karty stałego klienta.\r\n"
                "Zachodzi obawa, że nastąpiła jakaś pomyłka.",
                "Kod karty stałego klienta");
      } else {
        WpisanyKod = karta;
        SetModalResult(mrYes);
      }
      return true;
    }
  }

  // Completion comes before recognition and search, so both work on the full code, and the field
  // shows the user what was really looked up.
  if (ListaKodowWazonych->UzupelnijKodWazony(WpisanyKod, 2)) EdKod->SetText(WpisanyKod);
  const int rodzaj = RozpoznajWpisanyKod();

  int towId = -1;
  bool aktywny = false;
  AnsiString opis;
  int asId = -1;
  std::uint8_t typ = 0;
  Extended ileWKodzie = 1;
  auto szukaj = [&] {
    // Reset for each attempt, because SzukajKodu may call this twice and the first try must not
    // leave an id behind.
    towId = -1;
    return ListaKodowWazonych->ZnajdzTowarKodu(WpisanyKod, towId, aktywny, opis, &asId, &typ, nullptr, &ileWKodzie) !=
               0 &&
           towId >= 0;
  };
  const bool znaleziony = SzukajKodu(szukaj);
  WybranyTowId = znaleziony ? towId : -1;
  IleWKodzie = ileWKodzie;
  // The code stays selected, so after a refusal the next typed character or scan replaces it.
  EdKod->SelectAll();

  // In this mode a found code opens the goods for editing. The dialog then closes with mrCancel,
  // so the caller gets false and no id.
  if (Tryb == 0) {
    if (!znaleziony) {
      Ostrzez(opis, "Zły kod towaru");
      return true;
    }
    auto towar = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
    towar->Wczytaj(towId);
    towar->Edytuj();
    SetModalResult(mrCancel);
    return true;
  }

  if (!znaleziony) {
    Ostrzez(opis, "Zły kod towaru");
    return true;
  }
  if (ListaTowarow && ListaTowarow->AsortymentyDozwolone && !ListaTowarow->AsortymentyDozwolone->Contains(asId)) {
    Ostrzez(opis, "Towar w asortymencie nieprzydzielonym");
    return true;
  }
  if (OdmowaWazenia(towId)) return true;
  KodWazony = rodzaj == 2;
  if (IloscWpisana()) {
    // A code of kind 2 already carries its quantity, so a second one is refused. Otherwise a
    // negative quantity passes only for type 1: -2 with type 0 is refused, -2 with type 1 is
    // accepted as a return of packaging.
    const char* blad = KodWazony ? kPelnyKodWazony : (Ilosc < 0 && typ != 1) ? kUjemnaIlosc : nullptr;
    if (blad) {
      WyczyscIlosc();
      Ostrzez(blad, KodWazony ? "Pełny kod ważony" : "Nie opakowanie zwrotne");
      return true;
    }
  }
  if (!aktywny && !PotwierdzWyborUsunietego(towId, opis, true)) return true;
  ZatwierdzWybor();
  return true;
}

// Stores the value read from WpisanyKod for the caller and returns the kind of code. Kod and Dodaj
// treat kind 2 as a full weighed code.
int TFmTRVKodTowaru::RozpoznajWpisanyKod() {
  Extended wartosc = 0;
  bool wartoscWKodzie = false;
  const int rodzaj = ListaKodowWazonych->RozpoznajKod(WpisanyKod, wartosc, wartoscWKodzie, true, true);
  WartoscZKodu = wartosc;
  WartoscWKodzie = wartoscWKodzie;
  return rodzaj;
}

// Searches for the code as entered first. The second search runs only if that fails, check 1
// rejects the code and check 3 accepts it. Check 1 gets a copy, so whatever it does to its
// argument cannot affect the code that is searched again.
bool TFmTRVKodTowaru::SzukajKodu(const std::function<bool()>& szukaj) {
  if (szukaj()) return true;
  AnsiString kopia = WpisanyKod;
  return !ListaKodowWazonych->SprawdzSumeKontrolna(kopia, 1) &&
         ListaKodowWazonych->SprawdzSumeKontrolna(WpisanyKod, 3) && szukaj();
}

// Lets the user pick from the goods list. The typed code and its decoded values are cleared first,
// so the caller receives an empty code and no weighed value with a picked id.
bool TFmTRVKodTowaru::Lista() {
  WpisanyKod.clear();
  KodWazony = false;
  WartoscWKodzie = false;
  WartoscZKodu = 0;
  WybranoZListy = true;
  ListaTowarow->WyborArtykuluPrzyOtwarciu = WyborArtykuluDostepny && CbArtykuly->GetChecked();
  if (Tryb == 0) {
    ListaTowarow->Przegladaj();
    SetModalResult(mrCancel);
    return true;
  }
  const int ostatni = ListaTowarow->OstatniDodanyId;
  int id = -1;
  if (!ListaTowarow->Wybierz(nullptr, &id) || id < 0) {
    // Leaving the list without a choice restores the last added id, so goods added during an
    // abandoned visit do not count as the last added.
    ListaTowarow->OstatniDodanyId = ostatni;
    SetModalResult(mrCancel);
    return true;
  }
  ListaTowarow->PozycjaKlucz2 = id;
  if (OdmowaWazenia(id)) return true;

  AnsiString opis;
  std::uint8_t typ = 0;
  bool aktywny = false;
  {
    // The inner block closes the query before any message or tare window opens. If the row is
    // missing, nothing is chosen and the dialog stays open.
    TKMQuery q;
    Wykazy->Baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText("select Nazwa, TypTowaru, Aktywny from Towar where TowId = " + IntToStr(id));
    q.Open();
    if (q.GetIsEmpty()) return true;
    opis = "Towar '" + Trim(q.FieldByName("Nazwa")->GetAsString()) + "'";
    const int t = q.FieldByName("TypTowaru")->GetAsInteger();
    // A type outside 0 to 3 is read as 0, so a stored 7 is treated like 0 and does not allow a
    // negative quantity.
    typ = static_cast<std::uint8_t>(t >= 0 && t <= 3 ? t : 0);
    aktywny = q.FieldByName("Aktywny")->GetAsInteger() != 0;
  }
  WybranyTowId = id;
  if (IloscWpisana() && Ilosc < 0 && typ != 1) {
    EdKod->Clear();
    AktywujKontrolke(EdKod);
    UstawStan();
    Ostrzez(kUjemnaIlosc, "Nie opakowanie zwrotne");
    WybranyTowId = -1;
    return true;
  }
  if (!aktywny && !PotwierdzWyborUsunietego(id, opis + " jest usunięty.\r\n", false)) {
    WybranyTowId = -1;
    return true;
  }
  ZatwierdzWybor();
  return true;
}

// Creates goods with the typed code after making sure that no goods use it. The search is the one
// Kod uses, but here every hit blocks the code, even one that gives no goods id.
bool TFmTRVKodTowaru::Dodaj() {
  ZatwierdzKontrolki();
  WpisanyKod = Trim(EdKod->GetText());
  if (WpisanyKod.empty()) return false;

  const int rodzaj = RozpoznajWpisanyKod();
  int towId = -1;
  bool aktywny = false;
  AnsiString opis;
  auto szukaj = [&] {
    towId = -1;
    return ListaKodowWazonych->ZnajdzTowarKodu(WpisanyKod, towId, aktywny, opis) != 0;
  };
  const bool uzywany = SzukajKodu(szukaj);
  EdKod->SetText(WpisanyKod);
  EdKod->SelectAll();
  if (uzywany) {
    Ostrzez(opis, "Kod jest wykorzystany");
    return true;
  }
  if (CentralaZarzadzaTowarami(Wykazy) && !CzyDozwolonyKodLokalny(WpisanyKod, true)) return true;

  WybranyTowId = -1;
  KodWazony = rodzaj == 2;
  {
    auto towar = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
    towar->Nowy();
    towar->AsortymentyDozwolone = ListaTowarow ? ListaTowarow->AsortymentyDozwolone : nullptr;
    towar->SetKod(WpisanyKod);
    if (towar->Edytuj()) {
      WybranyTowId = towar->GetId();
      // The user may change the code while editing. The kind and value decoded from the old code
      // then no longer apply and are cleared.
      if (Trim(towar->GetKod()) != WpisanyKod) {
        KodWazony = false;
        WartoscWKodzie = false;
        WartoscZKodu = 0;
      }
      // Places the list on the new goods the next time it is opened.
      if (ListaTowarow) {
        ListaTowarow->PozycjaKlucz2 = WybranyTowId;
        ListaTowarow->OstatniDodanyId = WybranyTowId;
      }
    }
  }
  // With a quantity entered the dialog stays open with the code still in the field, ready for Kod.
  // Without one it closes even if editing was abandoned; WybranyTowId is then -1 and the caller
  // gets false.
  if (IloscWpisana())
    UstawStan();
  else
    SetModalResult(mrOk);
  return true;
}

// Turns the text of the code field into the quantity: typing 3 and an asterisk gives Ilosc 3,
// shows the quantity panel and empties the field for the code. A zero only empties the field.
bool TFmTRVKodTowaru::PodajIlosc() {
  const AnsiString tekst = Trim(EdKod->GetText());
  if (!IloscDozwolona || IloscPodana || tekst.empty()) return false;
  try {
    Ilosc = IloscZTekstu(tekst, 3, true);
  } catch (...) {
    // Text that is not a number stays in the field, selected for correction, while the exception
    // goes on to report it.
    EdKod->SelectAll();
    throw;
  }
  EdKod->Clear();
  if (Ilosc != 0) {
    IloscPodana = true;
    IloscZWagi = false;
    DaneDoKontrolki(MEdIlosc);
  }
  UstawStan();
  return true;
}

bool TFmTRVKodTowaru::Zwaz() {
  if (!Waga || !IloscDozwolona || IloscPodana || !Trim(EdKod->GetText()).empty()) return false;
  // Both are asked: a scale that is not ready yet gets its connection now.
  const bool skonfigurowana = WagaKodu().CzySkonfigurowana(Waga);
  const bool gotowa = WagaKodu().CzyGotowa(Waga);
  // Only a scale that is neither configured nor ready is given up. With Waga null, UstawPrzyciski
  // hides the button for the rest of this dialog.
  if (!skonfigurowana && !gotowa) {
    ZwolnijWage(Waga);
    Waga = nullptr;
    UstawStan();
    return true;
  }
  long double waga = 0;
  AnsiString kod;
  // A failed weighing or a weight of zero or less changes nothing, so the user can simply try
  // again.
  if (!WagaKodu().Zwaz(Waga, waga, kod) || waga <= 0) return true;
  EdKod->SetText(kod);
  EdKod->SelectAll();
  Ilosc = waga;
  IloscPodana = true;
  // This flag brings in the two steps reserved for weighed quantities: the unit check in
  // OdmowaWazenia and the tare in OdliczTare.
  IloscZWagi = true;
  DaneDoKontrolki(MEdIlosc);
  UstawStan();
  return true;
}

// ------------------------------------------------------------------ checks

bool TFmTRVKodTowaru::PotwierdzWyborUsunietego(int towId, const AnsiString& opis, bool zKodu) {
  const AnsiString tytul = zKodu ? "Kod towaru usuniętego" : "Wybrano towar usunięty";
  const bool prawo = Prawo(Wykazy, PrawoEdycji);
  auto przywroc = [&] {
    // Restoring has its own confirmation, and declining it cancels the choice as well.
    if (!PotwierdzPrzywrocenieTowaru(Wykazy, towId)) return false;
    PrzywrocTowar(Wykazy, towId);
    return true;
  };
  if (Tryb == 2) {
    if (prawo) {
      const int odp = Application->MessageBox(opis + "\r\nMożna wybrać towar usunięty.\r\n"
                                                     "Ale może chcesz teraz przywrócić ten towar ?\r\n\r\n"
                                                     " [Tak] - wybrany towar zostanie przywrócony do 'aktywnych'\r\n"
                                                     " [Nie] - wybrany towar nadal będzie 'usunięty'\r\n"
                                                     " [Anuluj] - rezygnacja z wyboru",
                                              tytul, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
      if (odp == IDYES) return przywroc();
      return odp == IDNO;
    }
    return Application->MessageBox(opis + "\r\nBrak uprawnień do przywracania.\r\n"
                                          "Czy na pewno chcesz wybrać ten towar, pozostawiając mu status 'usunięty' ?",
                                   tytul, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
  }
  if (Tryb == 3) {
    if (prawo)
      return Application->MessageBox(opis + "\r\nNie można wybrać towaru usuniętego !\r\n"
                                            "Czy przywrócić teraz ten towar ?",
                                     tytul, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES &&
             przywroc();
    Application->MessageBox(opis + "\r\nNie można wybrać towaru usuniętego !\r\n"
                                   "Brak odpowiednich uprawnień do przywracania towarów.",
                            tytul, MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

// Subtracts the packaging weight from a positive quantity that came from the scale; other
// quantities pass unchanged. False means the tare window was abandoned and the choice must not be
// completed.
bool TFmTRVKodTowaru::OdliczTare() {
  if (!(IloscDozwolona && IloscPodana && IloscZWagi && Ilosc > 0)) return true;
  Extended tara = 0;
  if (!WybierzTare(Wykazy, WybranyTowId, tara)) return false;
  // Rounding to three places removes floating-point residue, so 1.250 less 0.300 gives 0.950. A
  // tare heavier than the weighing gives 0, not a negative quantity that would look like a return.
  Ilosc = TxfTools::Round(Ilosc - tara, 3);
  if (Ilosc < 0) Ilosc = 0;
  return true;
}

// Last step for goods chosen by code or from the list. The form closes as soon as the tare is
// taken off, so it is deducted once; if the tare is abandoned, the dialog stays open with the full
// weight.
void TFmTRVKodTowaru::ZatwierdzWybor() {
  if (OdliczTare()) {
    SetModalResult(mrOk);
  } else {
    AktywujKontrolke(EdKod);
    UstawStan();
  }
}

// True means refused, with the message already shown. The test concerns only quantities from the
// scale, and without the CzyTowarWazony hook nothing is refused.
bool TFmTRVKodTowaru::OdmowaWazenia(int towId) {
  if (!(IloscWpisana() && IloscZWagi) || !WagaKodu().CzyTowarWazony || WagaKodu().CzyTowarWazony(Wykazy, towId))
    return false;
  Ostrzez("Jednostka miary wybranego towaru wyklucza jego ważenie", "Towar nie może być ważony");
  return true;
}

void TFmTRVKodTowaru::WyczyscIlosc() {
  Ilosc = 0;
  IloscPodana = false;
  IloscZWagi = false;
  AktywujKontrolke(EdKod);
  DaneDoKontrolki(MEdIlosc);
  UstawStan();
}

void TFmTRVKodTowaru::Ostrzez(const AnsiString& tekst, const AnsiString& tytul) {
  Application->MessageBox(tekst, tytul, MB_OK | MB_ICONWARNING);
}

bool TFmTRVKodTowaru::Wlaczony(const char* przycisk) {
  TMStatusButton* b = StatBar->FindButton(przycisk);
  return b && b->GetEnabled();
}

void TFmTRVKodTowaru::Kliknij(const char* przycisk) {
  if (TMStatusButton* b = StatBar->FindButton(przycisk)) b->DoClick();
}

// ------------------------------------------------------------------ events

void TFmTRVKodTowaru::FormShow(TObject*) { TimerCzytnika->SetEnabled(true); }

void TFmTRVKodTowaru::FormClose(TObject*, TCloseAction&) { TimerCzytnika->SetEnabled(false); }

void TFmTRVKodTowaru::FormKeyPress(TObject*, char32_t& Key) {
  if (Key != U'*') return;
  if (IloscDozwolona && !IloscPodana && !Trim(EdKod->GetText()).empty() && GetAktywnaKontrolka() == EdKod &&
      Wlaczony("Ilosc")) {
    // Clearing the key keeps the asterisk out of the code field. When the quantity is not
    // available the key passes through as an ordinary character.
    Key = 0;
    Kliknij("Ilosc");
  }
}

// Polls for a code from the reader and handles it as if it had been typed and confirmed with
// Enter.
void TFmTRVKodTowaru::TimerCzytnikaTimer(TObject*) {
  // Codes are left alone once the form has a result or another window, such as a warning, is in
  // front, so a scan cannot change the choice behind it.
  if (GetModalResult() != mrNone || Screen->GetActiveForm() != this) return;
  AnsiString kod;
  if (!Wykazy->Baza->PodajKodDlaOknaWTimerze(GetHandle(), kod, EncodeTime(0, 0, 5, 0), true)) return;
  AktywujKontrolke(EdKod);
  EdKod->SetText(Trim(kod));
  EdKod->SelectAll();
  UstawStan();
  Kliknij("Kod");
}

// ------------------------------------------------------------------ entry

bool WybierzTowarWgKodu(int& towId, AnsiString& kod, TDmTRVListaTowarow* lista, TDmTRVListaKodowWazonych* kodyWazone,
                        bool& zListy, std::uint8_t tryb, bool& kodWazony, bool& wartoscWKodzie, Extended& wartosc,
                        Extended& ilosc, bool& iloscPodana, TDmTRVRabatyKasowe* rabatyKasowe, bool* zamknijParagon,
                        Extended* ileWKodzie) {
  // Results start as nothing chosen. The arguments kod and iloscPodana are left alone here because
  // they are also inputs: the code to start with and whether a quantity is allowed.
  towId = -1;
  zListy = false;
  kodWazony = false;
  wartoscWKodzie = false;
  wartosc = 0;
  if (ileWKodzie) *ileWKodzie = 1;
  if (zamknijParagon) *zamknijParagon = false;

  std::unique_ptr<TFmTRVKodTowaru> d(new TFmTRVKodTowaru(nullptr, lista, kodyWazone, rabatyKasowe, tryb));
  d->ZamknijParagon = zamknijParagon;
  // Must come before UtworzWage, which makes no scale when quantities are not allowed.
  d->IloscDozwolona = iloscPodana;
  d->UtworzWage();

  TVelListOfIntegers parametry;
  d->WczytajUstawieniaOkna(kKlucz, &parametry);
  // Read before the shortcut below, which also needs the checkbox to decide whether the list
  // starts with the article choice.
  d->CbArtykuly->SetChecked(parametry.GetCount() > 0 && parametry.GetValues(0) != 0);

  // The dialog is skipped only when there is no scale, as weighing is possible only from its
  // button. A cancelled list leaves kod and iloscPodana as the caller passed them.
  if (!d->Waga && Ustawienie(d->Wykazy, kPomijacOkno)) {
    bool wynik = false;
    lista->WyborArtykuluPrzyOtwarciu = d->WyborArtykuluDostepny && d->CbArtykuly->GetChecked();
    if (tryb == 0) {
      lista->Przegladaj();
    } else {
      const int ostatni = lista->OstatniDodanyId;
      int id = -1;
      if (lista->Wybierz(nullptr, &id) && id >= 0) {
        lista->PozycjaKlucz2 = id;
        towId = id;
        kod.clear();
        iloscPodana = false;
        kodWazony = false;
        wynik = true;
      } else {
        lista->OstatniDodanyId = ostatni;
      }
    }
    zListy = true;
    return wynik;
  }

  // The caller's code is offered for confirmation, then cleared, so a cancelled dialog returns an
  // empty code.
  d->EdKod->SetText(Trim(kod));
  kod.clear();
  d->OdswiezKontrolki();
  const TModalResult wynik = d->ShowModal();
  // The checkbox is saved whatever the result, so a cancelled dialog remembers it too.
  parametry.Clear();
  parametry.Add(d->CbArtykuly->GetChecked() ? 1 : 0);
  d->ZapiszUstawieniaOkna(kKlucz, &parametry);

  zListy = d->WybranoZListy;
  // Both tests are needed, since Dodaj may close with mrOk without having created goods.
  if (wynik == mrOk && d->WybranyTowId >= 0) {
    towId = d->WybranyTowId;
    kod = d->WpisanyKod;
    iloscPodana = d->IloscDozwolona && d->IloscPodana;
    if (iloscPodana) ilosc = d->Ilosc;
    kodWazony = d->KodWazony;
    // A value is passed on only for a full weighed code; otherwise the caller keeps the false and
    // 0 set at the start.
    if (kodWazony) {
      wartoscWKodzie = d->WartoscWKodzie;
      wartosc = d->WartoscZKodu;
    }
    // The count per code applies to an ordinary typed code. Goods picked from the list come with
    // an empty code and keep the count of 1.
    if (ileWKodzie && !kodWazony && !Trim(kod).empty()) *ileWKodzie = d->IleWKodzie;
    return true;
  }
  // A customer card returns true with towId still -1 and the card in kod, so callers that pass
  // rabatyKasowe must check towId before treating the result as goods.
  if (wynik == mrYes && rabatyKasowe && !Trim(d->WpisanyKod).empty()) {
    kod = d->WpisanyKod;
    return true;
  }
  return false;
}
