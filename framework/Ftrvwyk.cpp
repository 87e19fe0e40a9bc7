/*
 * Runs a list window that browses elements or lets the user choose them, with commands, marks,
 * refresh and printing. The mode Tryb steers it: 0 browses, 1 and 2 pick the current row, 3 and 4
 * pick bookmarked rows, and 5 keeps a set of marked keys; 2 and 4 can also answer "all". A command
 * from the bar or the row menu checks its condition, does its work under the busy guard and then
 * refreshes the list if something was changed. The refresh reloads the query, restores the
 * position and the marks by key, and only then updates caption and buttons. Marks are held by key
 * and not by row, so they can outlive rows that a filter hides.
 */
#include "framework/Ftrvwyk.h"
#include "framework/Ftrvprot.h"

#include "controls/Velstbtn.h"
#include "framework/Dtrvdrwy.h"
#include "framework/Dtrvelem.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwykb.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/Windows.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The first text is the name by which FindButton and PrzyciskStatusu find the button, so a rename
// here must be made there too. UstawPrzyciski overwrites several of the captions according to the
// mode.
const TTRVPrzyciskWykazu PrzyciskiWykazu[] = {
    {"OK", "OK", VK_F2, {}},           {"Wszystko", "Wszystko", VK_F3, {}}, {"Anuluj", "Anuluj", VK_ESCAPE, {}},
    {"Drukuj", "Drukuj", VK_F4, {}},   {"Ins", "Dodaj", VK_INSERT, {}},     {"Klonuj", "Klonuj", VK_INSERT, {ssCtrl}},
    {"Del", "Usuń", VK_DELETE, {}},    {"Kontekst", "Kontekst", VK_F9, {}}, {"Szczegoly", "Szczegóły", VK_F7, {}},
    {"Odswiez", "Odswież", VK_F8, {}},
};

// The busy guard of the window for one action, released on every way out.
class TZajetosc {
public:
  // Waits until the window is free. Owner 0 is used throughout this window, so a guard inside
  // another one only raises the counter and does not block itself.
  explicit TZajetosc(TFmTRVWykazElementow* okno) : okno_(okno) { okno_->Zajmij(true, 0); }
  ~TZajetosc() { okno_->Zwolnij(0); }
  TZajetosc(const TZajetosc&) = delete;
  TZajetosc& operator=(const TZajetosc&) = delete;

private:
  TFmTRVWykazElementow* okno_;
};

using TElementPtr = TDataModulePtr<TDmTRVElement>;

void UstawTekst(TMStatusButton* b, const AnsiString& tekst) {
  if (b) b->SetText(tekst);
}

// The pairs of the set, ascending.
std::vector<std::pair<int, int>> Pary(const TVelSetOfCoords& zbior) {
  std::vector<std::pair<int, int>> pary(static_cast<size_t>(zbior.GetCount()));
  for (size_t i = 0; i < pary.size(); ++i) zbior.GetValues(static_cast<int>(i), pary[i].first, pary[i].second);
  return pary;
}

}  // namespace

// The list is kept as a pointer and is not deleted by this window. The command bar already exists
// here, because the base constructor has run.
TFmTRVWykazElementow::TFmTRVWykazElementow(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb)
    : TFmTRVWDDlgBase(owner),
      Lista(lista),
      Tryb(tryb),
      Zaznaczone(new TVelSetOfCoords(200)),
      SekcjaZajetosci(new TCriticalSection),
      Niewidoczne(new TVelSetOfCoords(200)) {
  PanFiltry = new TPanel(this);
  PanFiltry->SetName("PanFiltry");
  PanFiltry->SetParent(this);
  PanFiltry->SetAlign(alTop);
  PanFiltry->SetHeight(41);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  if (TMStatusButton* b = przyciski->Find("Enter")) b->SetText("Enter");
  if (TMStatusButton* b = przyciski->Find("CtrlEnter")) b->SetText("CtrlEnter");
  DodajPrzyciskiWykazu(przyciski, PrzyciskiWykazu);

  // The handler is passed as a member pointer and captured by value together with the window, so
  // the menu item can call it long after this constructor has ended.
  auto pozycja = [this](TPopupMenu* menu, const char* nazwa, const char* napis, void (TFmTRVWykazElementow::*obsluga)(TObject*)) {
    TMenuItem* item = NewItem(napis, 0, false, true, [this, obsluga](TObject* s) { (this->*obsluga)(s); }, nazwa);
    menu->GetItems()->Add(item);
    return item;
  };
  PopMen = new TPopupMenu(this);
  PopMen->SetName("PopMen");
  PMISzczegoly = pozycja(PopMen, "PMISzczegoly", "&Szczegóły", &TFmTRVWykazElementow::PMISzczegolyClick);
  PMIDodaj = pozycja(PopMen, "PMIDodaj", "&Dodaj", &TFmTRVWykazElementow::PMIDodajClick);
  PMIUsun = pozycja(PopMen, "PMIUsun", "&Usuń", &TFmTRVWykazElementow::PMIUsunClick);
  PMIPrzywroc = pozycja(PopMen, "PMIPrzywroc", "&Przywróć", &TFmTRVWykazElementow::PMIPrzywrocClick);
  PopMenDrukuj = new TPopupMenu(this);
  PopMenDrukuj->SetName("PopMenDrukuj");
  PMIDrukujNaDrukarce = pozycja(PopMenDrukuj, "PMIDrukujNaDrukarce", "Wydruk na &drukarce",
                                &TFmTRVWykazElementow::PMIDrukujNaDrukarceClick);
  PMIDrukujDoExcel =
      pozycja(PopMenDrukuj, "PMIDrukujDoExcel", "Eksport do &Excel", &TFmTRVWykazElementow::PMIDrukujDoExcelClick);
  PMIDrukujDoPliku =
      pozycja(PopMenDrukuj, "PMIDrukujDoPliku", "Eksport do pliku &TXT", &TFmTRVWykazElementow::PMIDrukujDoPlikuClick);
  PMIDrukujDoOpenOffice = pozycja(PopMenDrukuj, "PMIDrukujDoOpenOffice", "Eksport do &OpenOffice",
                                  &TFmTRVWykazElementow::PMIDrukujDoOpenOfficeClick);
  PMIDrukujWgSzablonu = pozycja(PopMenDrukuj, "PMIDrukujWgSzablonu", "Wydruk wg &szablonu",
                                &TFmTRVWykazElementow::PMIDrukujWgSzablonuClick);

  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

// Only the plain objects are deleted here. The panel and the menus were created with the window as
// their owner, and the owner frees them.
TFmTRVWykazElementow::~TFmTRVWykazElementow() {
  delete WierszeDoWydruku;
  delete SekcjaZajetosci;
  delete Zaznaczone;
  delete Niewidoczne;
}

TDmTRVWDWykazy* TFmTRVWykazElementow::GetWykazy() { return Lista->Wykazy; }

void TFmTRVWykazElementow::UstawNapisWszystko(AnsiString napis) {
  // A blank text is ignored and the previous one stays.
  if (Trim(napis).empty()) return;
  NapisWszystko = napis;
  if (TMStatusButton* b = StatBar ? StatBar->FindButton("Wszystko") : nullptr) b->SetText(napis);
}

void TFmTRVWykazElementow::UstawTytulWykazu(bool pelny, const AnsiString& tytul, const AnsiString& wybierzJeden,
                                            const AnsiString& wybierzWiele) {
  if (!pelny) {
    SetCaption(tytul);
    return;
  }
  // Modes 1 and 2 take the text for one element, modes 3 to 5 the text for many. In mode 1 with 12
  // rows the caption is wybierzJeden followed by " / znaleziono: 12".
  const AnsiString& napis = Tryb == 0 ? tytul : Tryb <= 2 ? wybierzJeden : wybierzWiele;
  SetCaption(napis + " / znaleziono: " + IntToStr(Lista->GetIlosc()));
}

bool TFmTRVWykazElementow::CzyPotwierdzono(const AnsiString& pytanie, const AnsiString& tytul) {
  return Application->MessageBox(pytanie, tytul, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

AnsiString TFmTRVWykazElementow::KluczUstawien() {
  AnsiString nazwa;
  // The list's name separates its settings from those of other lists: a name "Towary" gives
  // "Wykazy\Towary". Two lists that return the same name share one key.
  GetNazweWykazu(nazwa);
  return "Wykazy\\" + nazwa;
}

void TFmTRVWykazElementow::ZapiszUstawieniaWykazu() {
  TRVZapiszUstawieniaUzytkownika([&] {
    const AnsiString klucz = KluczUstawien();
    // Both parts are written under the same key that Inicjuj uses to read them back.
    ZapiszUstawieniaDod(klucz);
    ZapiszUstawienia(klucz);
  });
}

void TFmTRVWykazElementow::WczytajUstawienia(AnsiString klucz) { WczytajUstawieniaOkna(klucz, nullptr); }

void TFmTRVWykazElementow::ZapiszUstawienia(AnsiString klucz) { ZapiszUstawieniaOkna(klucz, nullptr); }

// ---------------------------------------------------------------- busy guard

bool TFmTRVWykazElementow::Zajmij(bool czekaj, int wlasciciel) {
  for (;;) {
    {
      // The lock covers only the test and the change of the counter. It is released before the
      // Sleep below, otherwise the holder could not enter Zwolnij and the wait would never end.
      TCriticalSectionLock blokada(*SekcjaZajetosci);
      // The same owner may enter again: two calls with owner 0 leave the counter at 2, and another
      // owner gets in only after two releases. A counter of 0 means free, whatever owner was last
      // recorded.
      if (LicznikZajetosci <= 0 || WlascicielZajetosci == wlasciciel) {
        ++LicznikZajetosci;
        WlascicielZajetosci = wlasciciel;
        return true;
      }
    }
    if (!czekaj) return false;
    Sleep(50);
  }
}

void TFmTRVWykazElementow::Zwolnij(int wlasciciel) {
  TCriticalSectionLock blokada(*SekcjaZajetosci);
  // A release by someone other than the recorded owner changes nothing, so it cannot end another
  // owner's work.
  if (WlascicielZajetosci == wlasciciel) --LicznikZajetosci;
}

// ---------------------------------------------------------------- refresh

void TFmTRVWykazElementow::Inicjuj(bool odswiez) {
  const AnsiString klucz = KluczUstawien();
  WczytajUstawienia(klucz);
  // Without a refresh only the window's placement is read; the additional settings, the columns
  // and the data stay untouched.
  if (!odswiez) return;
  WczytajUstawieniaDod(klucz);
  OdswiezKontrolki();
  PoZmianieKolumn();
  Lista->WTrakcieOdswiezania = true;
  // Clears the flag on every way out, including an exception thrown while an error is being shown.
  struct Koniec {
    TDmTRVListaElementow* lista;
    ~Koniec() { lista->WTrakcieOdswiezania = false; }
  } koniec{Lista};
  // The window opens all the same, on the empty list.
  try {
    Odswiez(true);
  } catch (const EAbort&) {
    // Shown by the progress service already, or nothing to show.
    Lista->OtworzPusta();
  } catch (const std::exception& blad) {
    Lista->OtworzPusta();
    EMException::ShowExceptionNow(&blad);
  } catch (...) {
    Lista->OtworzPusta();
    EMException::ShowExceptionNow(nullptr);
  }
}

void TFmTRVWykazElementow::Odswiez(bool) {
  // The short caption comes first, because the number of rows is not known until the query has
  // been read.
  UstawTytul(false);
  TKMQuery* query = Lista->Query;
  query->BeginUpdate();
  try {
    bool wykonano;
    {
      // The inner block ends the busy guard before the abort below and before the state of the
      // buttons is set.
      TZajetosc zajetosc(this);
      wykonano = UruchomZPostepem(GetWykazy(), false, nullptr,
                                  [this](TFmTRVProgress* postep) { OdswiezZPozycjonowaniem(postep); });
    }
    // The service has shown why the step failed; the caller learns of it
    // without a second message.
    if (!wykonano) Abort();
  } catch (...) {
    // The update is closed before the window is redrawn from the query. In mode 5 the caption also
    // returns to the last saved one, if there is any, since the short caption was set at the
    // start.
    CleanUpAndRethrow([this, query] {
      query->EndUpdate();
      UstawStan();
      if (Tryb == 5) PoZmianieZaznaczenia(false);
    });
  }
  query->EndUpdate();
  // A title set in the list replaces the window's own one. It is read after the refresh, so the
  // refresh may still change it.
  if (Trim(Lista->Tytul).empty())
    UstawTytul(true);
  else
    SetCaption(Trim(Lista->Tytul));
  // Saved before the marks are shown, because PokazIloscZaznaczen builds its caption from this
  // text. Saving it later would take in the count of marks and repeat it at the next refresh.
  TytulBezZaznaczen = GetCaption();
  UstawStan();
  if (Tryb == 5) PoZmianieZaznaczenia(false);
}

void TFmTRVWykazElementow::OdswiezZPozycjonowaniem(TFmTRVProgress* postep) {
  if (postep) {
    postep->UstawTekst1("Trwa odświeżanie listy");
    postep->UstawTekst2(GetCaption());
  }
  TKMQuery* query = Lista->Query;
  int k1 = Lista->PozycjaKlucz1;
  int k2 = Lista->PozycjaKlucz2;
  // The requested position serves one refresh. It is cleared before the work starts, so that a
  // later refresh does not jump back to it.
  Lista->PozycjaKlucz1 = -1;
  Lista->PozycjaKlucz2 = -1;

  bool zachowaj = Tryb == 5 && CzyZaznaczanie();
  TVelSetOfCoords stare(200);
  if (zachowaj) {
    // The old marks are set aside, and Zaznaczone is filled again below with those whose rows are
    // found.
    stare.CopySet(Zaznaczone);
    Zaznaczone->Clear();
  }

  const bool bylyZaznaczone = zachowaj;
  int nowy = -1;
  const int staryIndeks = Lista->GetIndeks();
  try {
    // Without a requested key the current row's key is taken, and it must be read before the query
    // is reloaded.
    if (staryIndeks >= 0 && k2 < 0) Lista->GetKlucz(k1, k2);

    PrzedOdswiezeniem(k1, k2);
    if (Lista->CzyOdswiezac()) Lista->Odswiez();

    nowy = GetPozycjePoczatkowa();
    std::vector<std::pair<int, int>> widoczne;
    query->First();
    // The walk goes on only while marks are sought or the wanted row is not found yet. Outside
    // mode 5, with a starting position given by GetPozycjePoczatkowa, no row is visited at all.
    while ((zachowaj || (nowy < 0 && k2 >= 0)) && !query->GetEof()) {
      int r1, r2;
      if (Lista->GetKlucz(r1, r2)) {
        if (zachowaj && stare.Contains(r1, r2)) {
          widoczne.emplace_back(r1, r2);
          // With one mark allowed the first match is enough, but the walk may continue to find the
          // position.
          if (CzyZaznaczanieJednego()) zachowaj = false;
        }
        if (nowy < 0 && KluczeRowne(k1, k2, r1, r2)) nowy = Lista->GetIndeks();
      }
      query->Next();
    }
    Zaznaczone->AddMany(std::move(widoczne));
    Niewidoczne->Clear();
    if (bylyZaznaczone && ZachowajUkryteZaznaczenia) {
      // With old marks (1,5) and (1,9) and only (1,5) among the rows, Niewidoczne becomes (1,9)
      // and Zaznaczone gets both back. The hidden mark thus still belongs to the choice.
      Niewidoczne->CopySet(&stare);
      Niewidoczne->RemoveMany(Pary(*Zaznaczone));
      // One mark allowed: a mark found among the rows wins.
      if (!CzyZaznaczanieJednego() || Zaznaczone->GetIsEmpty()) Zaznaczone->CopySet(&stare);
    }
  } catch (...) {
    // A refresh that failed keeps the person's marks: an OK after it must
    // not hand back a choice emptied by the error.
    if (bylyZaznaczone) Zaznaczone->CopySet(&stare);
    throw;
  }
  // If the wanted row is gone, the old row number is used, so after a delete the selection stays
  // near the same place.
  if (nowy < 0) nowy = staryIndeks;
  query->SetPosition(nowy);

  // In these modes OK counts bookmarks, not the current row, so the current row is bookmarked to
  // give a choice at once.
  if ((Tryb == 3 || Tryb == 4) && Lista->GetIndeks() >= 0) query->SetBookmark(Lista->GetIndeks(), true);
}

// ---------------------------------------------------------------- commands

bool TFmTRVWykazElementow::CzyMoznaOK() {
  if (Tryb == 3 || Tryb == 4) return Lista->Query->GetBookmarkCount() > 0;
  return Lista->GetIndeks() >= 0;
}

void TFmTRVWykazElementow::GetNapisSzczegoly(bool zSkrotem, AnsiString& napis) {
  napis = zSkrotem ? "&Szczegóły" : "Szczegóły";
}

bool TFmTRVWykazElementow::CzyMoznaSzczegoly() { return Lista->GetIndeks() >= 0 && CzyAktywny(); }
bool TFmTRVWykazElementow::CzyMoznaKlonowac() { return Lista->GetIndeks() >= 0 && CzyMoznaDodac(); }
bool TFmTRVWykazElementow::CzyMoznaUsunac() { return Lista->GetIndeks() >= 0 && CzyAktywny(); }
bool TFmTRVWykazElementow::CzyMoznaPrzywrocic() { return Lista->GetIndeks() >= 0 && CzyAktywny(); }

bool TFmTRVWykazElementow::CzyBiezacyZaznaczony() {
  if (Tryb != 5 || Zaznaczone->GetIsEmpty()) return false;
  int k1, k2;
  return Lista->GetKlucz(k1, k2) && Zaznaczone->Contains(k1, k2);
}

void TFmTRVWykazElementow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  // UstawPrzycisk takes whether the button is shown and then whether it is enabled. The conditions
  // below are repeated in PrzyciskStatusu, so a change to one of them belongs in both places.
  const bool piec = Tryb == 5;
  if (TMStatusButton* ok = pasek->FindButton("OK")) {
    ok->SetText("OK");
    switch (Tryb) {
      case 0:
        UstawPrzycisk(ok, false, true);
        break;
      case 1:
      case 3:
        UstawPrzycisk(ok, true, CzyMoznaOK());
        break;
      case 2:
      case 4:
        UstawPrzycisk(ok, true, CzyMoznaOK() || CzyOKZnaczyWszystko());
        break;
      default: {
        const int ile = Zaznaczone->GetCount();
        // No marks need PustyWyborDozwolony, one mark is always a valid number, and two or more
        // are valid only if the window is not limited to one.
        const bool dostepny =
            CzyZaznaczanie() && (ile == 0 ? PustyWyborDozwolony : ile == 1 || !CzyZaznaczanieJednego());
        UstawPrzycisk(ok, true, dostepny);
      }
    }
  }
  const bool wszystko = CzyWszystko() && (Tryb == 2 || Tryb == 4);
  UstawPrzycisk(pasek->FindButton("Wszystko"), wszystko, wszystko);
  UstawPrzycisk(pasek->FindButton("Drukuj"), CzyDrukowanie(), CzyMoznaDrukowac());
  if (TMStatusButton* b = pasek->FindButton("Anuluj")) {
    UstawPrzycisk(b, true, true);
    b->SetText(Tryb == 0 ? "Powrót" : piec ? "Anuluj" : "Bez wyboru");
  }
  if (TMStatusButton* b = pasek->FindButton("Szczegoly")) {
    UstawPrzycisk(b, true, CzyMoznaSzczegoly());
    AnsiString napis;
    GetNapisSzczegoly(false, napis);
    b->SetText(napis);
  }
  if (TMStatusButton* b = pasek->FindButton("Odswiez")) {
    UstawPrzycisk(b, false, true);
    b->SetText("Odśwież");
  }
  if (TMStatusButton* b = pasek->FindButton("Kontekst")) {
    const bool k = CzyKontekst();
    UstawPrzycisk(b, k, k);
    b->SetText("Kontekst");
  }
  TMStatusButton* ins = pasek->FindButton("Ins");
  TMStatusButton* del = pasek->FindButton("Del");
  // In mode 5 the Ins and Del buttons work on marks instead of elements. With one mark allowed
  // they are hidden, yet stay enabled, and Ins then marks the current row alone.
  if (piec) {
    const bool dostepny = CzyAktywny() && CzyZaznaczanie();
    const bool widoczny = !CzyZaznaczanieJednego();
    UstawPrzycisk(ins, widoczny, dostepny);
    UstawTekst(ins, "Zaznacz wszystko");
    UstawPrzycisk(del, widoczny, dostepny);
    UstawTekst(del, "Odznacz wszystko");
  } else {
    UstawTekst(ins, "Dodaj");
    if (CzyDodawanie())
      UstawPrzycisk(ins, true, CzyMoznaDodac());
    else
      UstawPrzycisk(ins, false, false);
    // One button serves delete and restore. The command possible for the current row wins, in the
    // same order as in AkcjaUsunLubPrzywroc, so the caption names what a click does. If neither is
    // possible, the button is greyed, or hidden when the list offers neither.
    if (CzyUsuwanie() && CzyMoznaUsunac()) {
      UstawTekst(del, "Usuń");
      UstawPrzycisk(del, true, true);
    } else if (CzyPrzywracanie() && CzyMoznaPrzywrocic()) {
      UstawTekst(del, "Przywróć");
      UstawPrzycisk(del, true, true);
    } else if (CzyUsuwanie()) {
      UstawTekst(del, "Usuń");
      UstawPrzycisk(del, true, false);
    } else {
      const bool przywracanie = CzyPrzywracanie();
      UstawTekst(del, przywracanie ? "Przywróć" : "Usuń");
      UstawPrzycisk(del, przywracanie, false);
    }
  }
  if (TMStatusButton* b = pasek->FindButton("Klonuj")) {
    if (!piec && CzyKlonowanie())
      UstawPrzycisk(b, true, CzyMoznaKlonowac());
    else
      UstawPrzycisk(b, false, false);
  }
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
  UstawSkrotyPrzyciskow();
}

void TFmTRVWykazElementow::UstawSkrotyPrzyciskow() {
  if (!StatBar) return;
  TMStatusButton* ok = StatBar->FindButton("OK");
  TMStatusButton* szczegoly = StatBar->FindButton("Szczegoly");
  TMStatusButton* enter = nullptr;
  // Shows which button Enter stands for, matching AktywujWiersz: "F7, Enter" on Szczegoly in mode
  // 0, "F2, Enter" on OK in modes 1 to 4. In mode 5 OK gets it only when the current row is the
  // sole mark.
  if (Lista->GetIndeks() >= 0) {
    if (Tryb == 0)
      enter = szczegoly;
    else if (Tryb <= 4)
      enter = ok;
    else if (Zaznaczone->GetCount() == 1 && CzyBiezacyZaznaczony())
      enter = ok;
  }
  for (TMStatusButton* b : {ok, szczegoly})
    if (b) b->SetShortCutText(b == enter ? ShortCutToText(b->GetShortCut()) + ", Enter" : "");
}

bool TFmTRVWykazElementow::AkcjaDodaj() {
  if (!CzyDodawanie() || !CzyMoznaDodac()) return false;
  KasujWyszukiwanie(false);
  // The result of this method says that the command was handled, not that an element was added: a
  // cancelled form skips the refresh and still gives true.
  if (Dodaj()) Odswiez(true);
  return true;
}

// The flags say which of the two commands the caller allows. The bar button passes both and delete
// is tried first; a menu item passes only its own, so it never turns into the other.
bool TFmTRVWykazElementow::AkcjaUsunLubPrzywroc(bool usun, bool przywroc) {
  if (usun && CzyUsuwanie() && CzyMoznaUsunac()) {
    KasujWyszukiwanie(false);
    if (Usun()) Odswiez(true);
    return true;
  }
  if (przywroc && CzyPrzywracanie() && CzyMoznaPrzywrocic()) {
    KasujWyszukiwanie(false);
    if (Przywroc()) Odswiez(true);
    return true;
  }
  return false;
}

bool TFmTRVWykazElementow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  const bool piec = Tryb == 5;
  const bool zWszystkim = Tryb == 2 || Tryb == 4;
  if (przycisk->HasName("OK")) {
    // False leaves the button unhandled. The conditions are tested again at the moment of the
    // click and do not rely on how the button was last drawn.
    if (!dozwolony) return false;
    if ((Tryb == 1 || Tryb == 3) && !CzyMoznaOK()) return false;
    if (zWszystkim && !CzyMoznaOK() && !CzyOKZnaczyWszystko()) return false;
    if (piec) {
      const int ile = Zaznaczone->GetCount();
      if (!CzyZaznaczanie() || (ile == 0 && !PustyWyborDozwolony) || (ile >= 2 && CzyZaznaczanieJednego()))
        return false;
    }
    // Typed values are committed before the list judges the choice.
    ZatwierdzKontrolki();
    bool przyjety;
    {
      // The guard ends with this block, before the window closes or redraws its marks.
      TZajetosc zajetosc(this);
      przyjety = Lista->ZatwierdzWybor(this, Zaznaczone);
    }
    // A refused choice sets no modal result, so the window stays open. The list was given the set
    // of marks itself, so in mode 5 buttons and caption are brought up to date.
    if (przyjety)
      SetModalResult(zWszystkim && CzyOKZnaczyWszystko() ? mrAll : mrOk);
    else if (piec)
      PoZmianieZaznaczenia(true);
    return true;
  }
  if (przycisk->HasName("Wszystko")) {
    if (!dozwolony || !CzyWszystko() || !zWszystkim) return false;
    SetModalResult(mrAll);
    return true;
  }
  if (przycisk->HasName("Drukuj")) {
    if (!dozwolony || !CzyMoznaDrukowac()) return false;
    KasujWyszukiwanie(false);
    PokazMenuDrukowania(przycisk);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("Szczegoly")) {
    if (!CzyMoznaSzczegoly()) return false;
    KasujWyszukiwanie(false);
    if (Szczegoly()) Odswiez(true);
    return true;
  }
  if (przycisk->HasName("Odswiez")) {
    Odswiez(true);
    return true;
  }
  if (przycisk->HasName("Kontekst")) {
    if (!CzyKontekst()) return false;
    KasujWyszukiwanie(false);
    if (EdytujKontekst()) Odswiez(true);
    return true;
  }
  if (przycisk->HasName("Ins")) {
    if (!piec) return AkcjaDodaj();
    if (!CzyAktywny() || !CzyZaznaczanie()) return false;
    if (CzyZaznaczanieJednego())
      ZaznaczTylkoBiezacy();
    else
      ZaznaczWszystkie();
    return true;
  }
  if (przycisk->HasName("Klonuj")) {
    if (piec || !CzyKlonowanie() || !CzyMoznaKlonowac()) return false;
    KasujWyszukiwanie(false);
    if (Klonuj()) Odswiez(true);
    return true;
  }
  if (przycisk->HasName("Del")) {
    if (!piec) return AkcjaUsunLubPrzywroc(true, true);
    if (!CzyAktywny() || !CzyZaznaczanie()) return false;
    OdznaczWszystkie();
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazElementow::KliknijPolecenie(const char* nazwa) {
  // Going through the button gives a row activation the same route as a click on the bar.
  if (TMStatusButton* b = StatBar ? StatBar->FindButton(nazwa) : nullptr) b->DoClick();
}

void TFmTRVWykazElementow::AktywujWiersz(int wiersz, bool szczegoly) {
  if (wiersz < 0 || wiersz >= Lista->GetIlosc()) return;
  Lista->UstawIndeks(wiersz);
  // The buttons must reflect the new row before one of them is clicked below.
  UstawStan();
  if (szczegoly || Tryb == 0) {
    KliknijPolecenie("Szczegoly");
  } else if (Tryb <= 4) {
    KliknijPolecenie("OK");
  } else if (CzyZaznaczanie() && Lista->GetIndeks() >= 0) {
    // In mode 5 the first activation marks the row alone, and a second one on the same row accepts
    // it. Other marks on shown rows are lost at the first.
    if (Zaznaczone->GetCount() == 1 && CzyBiezacyZaznaczony())
      KliknijPolecenie("OK");
    else
      ZaznaczTylkoBiezacy();
  }
}

// ---------------------------------------------------------------- row menu

void TFmTRVWykazElementow::UstawMenu(bool) {
  PMISzczegoly->SetEnabled(CzyMoznaSzczegoly());
  AnsiString napis;
  GetNapisSzczegoly(true, napis);
  PMISzczegoly->SetCaption(napis);
  // An item that the list does not offer is hidden, and its condition is then not evaluated.
  auto ustaw = [](TMenuItem* item, bool oferowane, const std::function<bool()>& mozna) {
    item->SetVisible(oferowane);
    item->SetEnabled(oferowane && mozna());
  };
  ustaw(PMIDodaj, CzyDodawanie(), [this] { return CzyMoznaDodac(); });
  ustaw(PMIUsun, CzyUsuwanie(), [this] { return CzyMoznaUsunac(); });
  ustaw(PMIPrzywroc, CzyPrzywracanie(), [this] { return CzyMoznaPrzywrocic(); });
}

void TFmTRVWykazElementow::PokazMenu(int wiersz, int x, int y) {
  // A click outside the rows still opens the menu, with the current row left as it was.
  const bool naWierszu = wiersz >= 0 && wiersz < Lista->GetIlosc();
  if (naWierszu) Lista->UstawIndeks(wiersz);
  UstawMenu(naWierszu);
  PopMen->Popup(x, y);
}

void TFmTRVWykazElementow::PMISzczegolyClick(TObject*) {
  if (!CzyMoznaSzczegoly()) return;
  KasujWyszukiwanie(false);
  if (Szczegoly()) Odswiez(true);
}

void TFmTRVWykazElementow::PMIDodajClick(TObject*) {
  // Mode 5 changes marks, not elements, so the item does nothing there.
  if (Tryb != 5) AkcjaDodaj();
}

void TFmTRVWykazElementow::PMIUsunClick(TObject*) {
  if (Tryb != 5) AkcjaUsunLubPrzywroc(true, false);
}

void TFmTRVWykazElementow::PMIPrzywrocClick(TObject*) {
  if (Tryb != 5) AkcjaUsunLubPrzywroc(false, true);
}

void TFmTRVWykazElementow::FormClose(TObject*, TCloseAction&) { PrzedZamknieciem(); }

// ---------------------------------------------------------------- element actions

void TFmTRVWykazElementow::PoZapisieNowego(TDmTRVElement* e) {
  // Leaves the new element's id as the position for the next refresh, so this must run before the
  // caller's Odswiez.
  Lista->PozycjaKlucz1 = -1;
  Lista->PozycjaKlucz2 = e->GetId();
  Lista->OstatniDodanyId = e->GetId();
  PoDodaniu(e);
}

bool TFmTRVWykazElementow::Szczegoly() {
  TZajetosc zajetosc(this);
  // The smart pointer frees the element on every way out, also when loading or editing raises.
  TElementPtr e(Lista->UtworzElement(nullptr));
  if (!e) return false;
  if (!Lista->CzyIdPuste()) e->Wczytaj(Lista->GetId());
  return e->Edytuj();
}

bool TFmTRVWykazElementow::Dodaj() {
  TZajetosc zajetosc(this);
  TElementPtr e(Lista->UtworzElement(nullptr));
  if (!e) return false;
  const bool ok = CzyDodacElement(e.get()) && e->Edytuj();
  // An accepted form whose element still counts as new gives no id to go to, so the position is
  // left alone. The method returns true all the same and the list is refreshed.
  if (ok && !e->CzyNowy()) PoZapisieNowego(e.get());
  return ok;
}

bool TFmTRVWykazElementow::Klonuj() {
  TZajetosc zajetosc(this);
  // The pattern is loaded from the current row and passed to the creation of the copy. Being
  // declared first, it is destroyed last and outlives the copy.
  TElementPtr wzor(Lista->UtworzElement(nullptr));
  if (!wzor || Lista->CzyIdPuste()) return false;
  wzor->Wczytaj(Lista->GetId());
  TElementPtr e(Lista->UtworzElement(wzor.get()));
  if (!e) return false;
  const bool ok = e->Edytuj();
  if (ok && !e->CzyNowy()) PoZapisieNowego(e.get());
  return ok;
}

bool TFmTRVWykazElementow::Usun() {
  TZajetosc zajetosc(this);
  // A failure can show itself only as an exception, which also skips the refresh in
  // AkcjaUsunLubPrzywroc.
  Lista->UsunElement(Lista->GetId());
  return true;
}

bool TFmTRVWykazElementow::Przywroc() {
  TZajetosc zajetosc(this);
  Lista->PrzywrocElement(Lista->GetId());
  return true;
}

// ---------------------------------------------------------------- marks

void TFmTRVWykazElementow::PoZmianieZaznaczenia(bool) {
  UstawStan();
  PokazIloscZaznaczen();
}

int TFmTRVWykazElementow::GetIloscNiewidocznychZaznaczen() const {
  int ile = 0;
  for (int i = 0; i < Niewidoczne->GetCount(); ++i) {
    int x, y;
    Niewidoczne->GetValues(i, x, y);
    // Niewidoczne is a snapshot from the last refresh or recount, and a mark may have been removed
    // since. Only keys that are still marked are counted.
    if (Zaznaczone->Contains(x, y)) ++ile;
  }
  return ile;
}

void TFmTRVWykazElementow::PokazIloscZaznaczen() {
  if (Tryb != 5 || TytulBezZaznaczen.empty()) return;
  const int niewidoczne = GetIloscNiewidocznychZaznaczen();
  // Built from the saved caption each time, so the counts never pile up. With three marks, one of
  // them hidden, it adds " / zaznaczono: 3, w tym niewidocznych: 1"; without hidden marks it adds
  // nothing.
  SetCaption(niewidoczne == 0 ? TytulBezZaznaczen
                              : TytulBezZaznaczen + " / zaznaczono: " + IntToStr(Zaznaczone->GetCount()) +
                                    ", w tym niewidocznych: " + IntToStr(niewidoczne));
}


namespace {

// Calls f on every row of the query inside a scroll update, which puts the
// current row back at its end.
void ZaKazdymWierszem(TKMQuery* query, const std::function<void()>& f) {
  // A closed query has no rows to visit. The function f must leave the query on its row, because
  // Next continues from there.
  if (!query->GetActive()) return;
  query->BeginScrollUpdate();
  try {
    query->First();
    while (!query->GetEof()) {
      f();
      query->Next();
    }
  } catch (...) {
    query->EndScrollUpdate();
    throw;
  }
  query->EndScrollUpdate();
}

// The keys of every row of the list, in the list's order.
std::vector<std::pair<int, int>> KluczeWierszy(TDmTRVListaElementow* lista) {
  std::vector<std::pair<int, int>> klucze;
  if (!lista->Query->GetActive()) return klucze;
  // The count is held at 0 or more, since a negative one would turn into a huge size in the cast.
  klucze.reserve(static_cast<size_t>(std::max(0, lista->Query->GetCount())));
  ZaKazdymWierszem(lista->Query, [&] {
    int k1, k2;
    if (lista->GetKlucz(k1, k2)) klucze.emplace_back(k1, k2);
  });
  return klucze;
}

}  // namespace

void TFmTRVWykazElementow::OdznaczWidoczne() {
  // Everything is cleared, hidden marks too, when they are not to be kept or only one mark is
  // allowed. Otherwise only the keys of shown rows go.
  if (!ZachowajUkryteZaznaczenia || CzyZaznaczanieJednego()) {
    Zaznaczone->Clear();
    return;
  }
  Zaznaczone->RemoveMany(KluczeWierszy(Lista));
}

void TFmTRVWykazElementow::UstalNiewidoczneZaznaczenia() {
  Niewidoczne->Clear();
  if (Tryb != 5) return;
  // All marks minus the keys of the present rows leaves the hidden ones. This recounts them
  // without reloading the list.
  Niewidoczne->CopySet(Zaznaczone);
  Niewidoczne->RemoveMany(KluczeWierszy(Lista));
  PokazIloscZaznaczen();
}

void TFmTRVWykazElementow::ZaznaczWszystkie() {
  if (!CzyZaznaczanie() || CzyZaznaczanieJednego()) return;
  OdznaczWidoczne();
  try {
    Zaznaczone->AddMany(KluczeWierszy(Lista));
  } catch (...) {
    // The shown marks were already removed, so buttons and caption are updated even though the
    // marking failed.
    PoZmianieZaznaczenia(false);
    throw;
  }
  PoZmianieZaznaczenia(false);
}

void TFmTRVWykazElementow::OdznaczWszystkie() {
  if (!CzyZaznaczanie()) return;
  OdznaczWidoczne();
  PoZmianieZaznaczenia(false);
}

void TFmTRVWykazElementow::OdwrocZaznaczenie() {
  if (!CzyZaznaczanie() || CzyZaznaczanieJednego()) return;
  try {
    // The rows shown that were not marked, by merges, not a look-up a row.
    TVelSetOfCoords nowe(200);
    // The new marks are worked out before the old ones are removed. With rows 1 to 4 shown and
    // marks 2 and 9, where 9 is hidden and kept, nowe is 1, 3, 4 and the result is 1, 3, 4, 9.
    nowe.AddMany(KluczeWierszy(Lista));
    nowe.RemoveMany(Pary(*Zaznaczone));
    OdznaczWidoczne();
    Zaznaczone->AddMany(Pary(nowe));
  } catch (...) {
    PoZmianieZaznaczenia(false);
    throw;
  }
  PoZmianieZaznaczenia(false);
}

void TFmTRVWykazElementow::ZaznaczBiezacy(bool zaznacz) {
  int k1, k2;
  // A row without a key cannot be marked. The caller checks the mode and refreshes the window
  // afterwards.
  if (!Lista->GetKlucz(k1, k2)) return;
  if (zaznacz)
    Zaznaczone->Add(k1, k2);
  else
    Zaznaczone->Remove(k1, k2);
}

void TFmTRVWykazElementow::ZaznaczTylkoBiezacy() {
  if (!CzyZaznaczanie()) return;
  OdznaczWidoczne();
  ZaznaczBiezacy(true);
  PoZmianieZaznaczenia(false);
}

// ---------------------------------------------------------------- printing

bool TFmTRVWykazElementow::GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) {
  tytul1.clear();
  tytul2.clear();
  GetNazweWykazu(nazwa);
  // False means that the list has no table to print; the name is filled in regardless. A window
  // that prints overrides this.
  return false;
}

bool TFmTRVWykazElementow::CzyDrukowanie() {
  // A template handler alone is enough to offer printing, even if the list has no table.
  if (Lista->OnWydrukWgSzablonu) return true;
  AnsiString t1, t2, nazwa;
  return GetTytulyWydruku(t1, t2, nazwa);
}

void TFmTRVWykazElementow::PokazMenuDrukowania(TMStatusButton* przycisk) {
  AnsiString t1, t2, nazwa;
  const bool tabela = GetTytulyWydruku(t1, t2, nazwa);
  // These four need a table, while the template item depends only on its handler and is hidden
  // without one.
  for (TMenuItem* item : {PMIDrukujNaDrukarce, PMIDrukujDoExcel, PMIDrukujDoPliku, PMIDrukujDoOpenOffice})
    item->SetEnabled(tabela);
  const bool szablon = static_cast<bool>(Lista->OnWydrukWgSzablonu);
  PMIDrukujWgSzablonu->SetEnabled(szablon);
  PMIDrukujWgSzablonu->SetVisible(szablon);
  if (przycisk) przycisk->DoPopupMenu(PopMenDrukuj);
}

void TFmTRVWykazElementow::PMIDrukujNaDrukarceClick(TObject*) { Drukuj(false, tcWydruk); }
void TFmTRVWykazElementow::PMIDrukujDoExcelClick(TObject*) { Drukuj(false, tcExcel); }
void TFmTRVWykazElementow::PMIDrukujDoPlikuClick(TObject*) { Drukuj(false, tcPlikTekstowy); }
void TFmTRVWykazElementow::PMIDrukujDoOpenOfficeClick(TObject*) { Drukuj(false, tcArkuszOO); }
void TFmTRVWykazElementow::PMIDrukujWgSzablonuClick(TObject*) { Drukuj(true, tcWydruk); }

void TFmTRVWykazElementow::PrzedWydrukiem() {
  // PoWydruku undoes these two steps in reverse order, so each call here needs exactly one call
  // there.
  Lista->Query->BeginScrollUpdate();
  Zajmij(true, 0);
}

void TFmTRVWykazElementow::PoWydruku() {
  Zwolnij(0);
  Lista->Query->EndScrollUpdate();
}

void TFmTRVWykazElementow::PozycjonujWierszWydruku(int n) {
  const int ilosc = Lista->GetIlosc();
  if (ilosc <= 0) return;
  if (n < 0) n = 0;
  // The number of a printed row is turned into a list row. With rows 2, 5 and 9 chosen, n = 1
  // gives row 5, and n = 7 is cut to the last entry, row 9.
  if (WierszeDoWydruku) {
    if (WierszeDoWydruku->GetIsEmpty()) return;
    n = WierszeDoWydruku->GetValues(std::min(n, WierszeDoWydruku->GetCount() - 1));
  }
  Lista->UstawIndeks(std::clamp(n, 0, ilosc - 1));
}

void TFmTRVWykazElementow::Drukuj(bool wgSzablonu, std::uint8_t cel) {
  if (!CzyMoznaDrukowac()) return;
  TZajetosc zajetosc(this);
  // Holds a reference to the member, so the chosen rows are deleted and the pointer cleared on
  // every way out, including the aborts below. A null pointer means the whole list.
  struct Wiersze {
    TVelSetOfIntegers*& wiersze;
    ~Wiersze() {
      delete wiersze;
      wiersze = nullptr;
    }
  } wiersze{WierszeDoWydruku};

  // A print from a template counts as a printout whatever cel says.
  const bool eksport = !wgSzablonu && cel != tcWydruk;
  const AnsiString tytul = eksport ? "Eksport listy" : "Wydruk listy";
  const AnsiString czy = eksport ? " Czy eksportować ?" : " Czy drukować ?";
  auto pytaj = [&](const AnsiString& tekst) {
    // Every answer but Yes aborts, and No is the default button.
    if (Application->MessageBox(tekst + czy, tytul, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) Abort();
  };
  const int ilosc = Lista->GetIlosc();
  if (ilosc <= 0) {
    pytaj("Lista jest pusta.");
  } else if (Tryb == 5) {
    WierszeDoWydruku = new TVelSetOfIntegers(100);
    // Only rows in the list are collected, so hidden marks are neither printed nor included in the
    // number shown in the question.
    ZaKazdymWierszem(Lista->Query, [this] {
      int k1, k2;
      if (Lista->GetKlucz(k1, k2) && Zaznaczone->Contains(k1, k2)) WierszeDoWydruku->Add(Lista->GetIndeks());
    });
    const AnsiString co = eksport ? "eksport" : "wydruk";
    const AnsiString tekst = "Lista zawiera elementów: " + IntToStr(ilosc) + "\r\n" +
                             "Zaznaczono elementów: " + IntToStr(WierszeDoWydruku->GetCount()) + "\r\n" +
                             (eksport ? "Czy eksportować" : "Czy drukować") + " tylko zaznaczone ?\r\n" + "[tak] - " +
                             co + " tylko zaznaczonych\r\n" + "[nie] - " + co + " całej listy\r\n" +
                             "[anuluj] - rezygnacja";
    const int odpowiedz = Application->MessageBox(tekst, tytul, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (odpowiedz == IDNO) {
      // No asks for the whole list, which is expressed by having no set at all; an empty set would
      // mean zero rows.
      delete WierszeDoWydruku;
      WierszeDoWydruku = nullptr;
    } else if (odpowiedz != IDYES) {
      Abort();
    } else if (WierszeDoWydruku->GetIsEmpty()) {
      // Yes without marks needs a second consent, after which the printout goes on with zero rows.
      pytaj("Nie zaznaczono ani jednego elementu !");
    }
  }

  PrzedWydrukiem();
  try {
    if (wgSzablonu && Lista->OnWydrukWgSzablonu) {
      Lista->OnWydrukWgSzablonu(Lista, WierszeDoWydruku);
    } else {
      AnsiString t1, t2, nazwa;
      if (!GetTytulyWydruku(t1, t2, nazwa)) Abort();
      // With 40 rows and 3 of them chosen the table gets 3 rows, and PozycjonujWierszWydruku finds
      // the list row for each number.
      const int wierszy = WierszeDoWydruku ? WierszeDoWydruku->GetCount() : ilosc;
      DrukujTabele(
          GetWykazy(), t1, t2, cel, wierszy,
          [this](TTRVListaDanychKolumnyTabeli* dane, TTRVListaKolumnTabeli* kolumny, std::uint8_t c) {
            DefiniujKolumnyWydruku(dane, kolumny, c);
          },
          [this](int n, TDmTRVWydrukTabeli*) { PozycjonujWierszWydruku(n); },
          [this](TTRVDaneKolumnyTabeli* dane, AnsiString& tekst, int& calkowita, Extended& liczba, TDateTime& data) {
            WartoscKolumnyWydruku(dane, tekst, calkowita, liczba, data);
          },
          [this](TTRVDaneKolumnyTabeli* dane) { PowiazKolumneWydruku(dane); });
    }
  } catch (...) {
    // The normal path calls PoWydruku outside the try block, so it runs once on either way out.
    CleanUpAndRethrow([this] { PoWydruku(); });
  }
  PoWydruku();
}
