#pragma once
// The protocol between controls and data that the three window families run
// alike: the window base (TFmTRVWDBase), the older window base (TFmTRVBase)
// and the report base (TFmTRVRapBase), with their dialogs. The templates take
// the family's window type and look only for windows of that type, so a
// family forwards and delegates within itself and never to another one.
// The families' own members call these; what they do differently stays in
// their own units.
#include "qx7tools/Mcleanup.h"
#include "controls/Mgridwin.h"
#include "controls/Utrvmenu.h"
#include "controls/Velstbtn.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <functional>
#include <vector>

class TVelListOfIntegers;

// Sets a flag for the length of a step and puts back what it found, on failure too.
class TTRVFlaga {
public:
  explicit TTRVFlaga(bool& f) : flaga_(f), bylo_(f) { flaga_ = true; }
  ~TTRVFlaga() { flaga_ = bylo_; }
  TTRVFlaga(const TTRVFlaga&) = delete;
  TTRVFlaga& operator=(const TTRVFlaga&) = delete;

private:
  bool& flaga_;
  bool bylo_;
};

// The grid side of a control (a grid or single-field editor of the library), or null.
inline TMGridWindowLink* TRVSiatka(TControl* kontrolka) { return dynamic_cast<TMGridWindowLink*>(kontrolka); }

// The control is a menu bar, which takes every key while it has the focus.
inline bool TRVJestMenu(const TControl* kontrolka) { return dynamic_cast<const TTRVMenu*>(kontrolka) != nullptr; }

// The window's font: Arial of the given height (in pixels, negative) in the
// east European charset, on the button face colour.
void TRVUstawWygladOkna(TForm* okno, int wysokoscCzcionki);
// The active control of the window's parent form (of the window when it has none).
TWinControl* TRVAktywnaKontrolka(TCustomForm* okno);
// Shows the control's tab pages and focuses it.
void TRVAktywujKontrolke(TControl* kontrolka);
// Focuses the next (or previous) control of the window's parent form, checking tab stops.
void TRVPrzejdzDalej(TCustomForm* okno, bool naprzod);
// The window's dialog keys: Ctrl+Tab is swallowed, Up and Down and F2 to F10
// go to the child controls instead of moving the focus, and so do Tab, Left
// and Right while a menu bar is the active control.
bool TRVDialogKey(TForm& okno, WORD Key, TShiftState Shift);

// ---------------------------------------------------------------- embedded windows

// The nearest window of the family around the control.
template <class TOkno>
TOkno* TRVNajblizszeOkno(const TControl* c) {
  for (TWinControl* p = c ? c->GetParent() : nullptr; p; p = p->GetParent())
    if (auto* f = dynamic_cast<TOkno*>(p)) return f;
  return nullptr;
}

// The window of the family this one is embedded in (its parent form), or null.
template <class TOkno>
TOkno* TRVOknoNadrzedne(const TOkno* okno) {
  TCustomForm* f = GetParentForm(okno);
  if (!f || f == okno) return nullptr;
  return dynamic_cast<TOkno*>(f);
}

// The windows of the family directly embedded in this one, in tab order.
template <class TOkno>
std::vector<TOkno*> TRVOknaOsadzone(const TOkno* okno) {
  std::vector<TOkno*> out;
  for (TWinControl* c : okno->TabOrderList())
    if (auto* f = dynamic_cast<TOkno*>(c); f && TRVNajblizszeOkno<TOkno>(f) == okno) out.push_back(f);
  return out;
}

// The outermost window of the family embedded in this one that holds the control; null when none.
template <class TOkno>
TOkno* TRVZnajdzFormeOsadzona(const TOkno* okno, TControl* kontrolka) {
  TOkno* wynik = nullptr;
  for (TWinControl* p = kontrolka ? kontrolka->GetParent() : nullptr; p && p != okno; p = p->GetParent())
    if (auto* f = dynamic_cast<TOkno*>(p)) wynik = f;
  return wynik;
}

// ---------------------------------------------------------------- commits and refreshes

// One control's change under WTrakcieZmiany (defined below).
template <class TOkno>
void TRVZmienJednaKontrolke(TOkno& okno, TWinControl* kontrolka, const std::function<void()>& zmiana);

// The control holds a value typed and not yet taken: an edit or memo the
// user has changed, an editable combo box whose text is none of its items'
// chosen one, a date picker.
bool TRVCzyWpisana(TWinControl* kontrolka);
// Its typed value is taken: an edit or memo counts as unchanged again.
void TRVWpisanaPrzyjeta(TWinControl* kontrolka);

// The control a command takes the pending edit of: the active one, or for a
// menu bar the control of its window it took the focus from (null when none).
TWinControl* TRVKontrolkaPolecenia(TWinControl* aktywna);

// The active control's pending edit accepted through its own accept path,
// as leaving the control would: a grid or single-field editor closes its
// in-place editor where it is (its accept event takes the text), any other
// control holding a typed value stores it as its change handler does. A
// refused value raises and the focus stays (goes back to it from a menu
// bar). Nothing while its list or calendar is open.
template <class TOkno>
void TRVPrzyjmijEdycje(TOkno& okno) {
  if (okno.WTrakcieZmiany) return;
  TWinControl* k = TRVKontrolkaPolecenia(okno.GetAktywnaKontrolka());
  if (!k || !k->GetEnabled()) return;
  if (TMGridWindowLink* siatka = TRVSiatka(k)) {
    if (!siatka->GridInExtendedEdition()) siatka->HideEditorNoMove();
    return;
  }
  if (!TRVCzyWpisana(k)) return;
  TRVZmienJednaKontrolke(okno, k, [&] { okno.KontrolkaDoDanych(k); });
  TRVWpisanaPrzyjeta(k);
}

// Forwards to the enclosing window; at top level commits every control in
// tab order, the first refused value focusing its control and stopping the
// commit. The active control's pending edit goes first, as its exit would,
// so that no refresh made by another control's commit puts its old value back.
// wTrakcieZatwierdzania (null in a family without it) is set meanwhile.
template <class TOkno>
void TRVZatwierdzKontrolki(TOkno& okno, bool* wTrakcieZatwierdzania) {
  if (TOkno* o = TRVOknoNadrzedne(&okno)) {
    o->ZatwierdzKontrolki();
    return;
  }
  // As leaving the control would, with the refreshes it makes.
  TRVPrzyjmijEdycje(okno);
  TTRVFlaga zmiana(okno.WTrakcieZmiany);
  struct Zatwierdzanie {
    bool* f;
    ~Zatwierdzanie() {
      if (f) *f = false;
    }
  } zatwierdzanie{wTrakcieZatwierdzania};
  if (wTrakcieZatwierdzania) *wTrakcieZatwierdzania = true;
  for (TWinControl* k : okno.TabOrderList()) {
    try {
      if (TMGridWindowLink* siatka = TRVSiatka(k)) {
        // The grid's accept event commits the edited text as a change of its own.
        okno.WTrakcieZmiany = false;
        try {
          siatka->HideEditorNoMove();
        } catch (...) {
          okno.WTrakcieZmiany = true;
          throw;
        }
        okno.WTrakcieZmiany = true;
        if (siatka->IsSingleFieldEditor() && k->GetEnabled() && !siatka->GetEditorReadOnly()) {
          AnsiString tekst;
          okno.GetTekstKontrolki(tekst, k, false);
          siatka->SetEditorText(tekst);
          okno.KontrolkaDoDanych(k);
        }
      } else {
        okno.KontrolkaDoDanych(k);
      }
    } catch (...) {
      okno.AktywujKontrolke(k);
      throw;
    }
  }
}

// Forwards to the enclosing window; at top level shows the data in every control, then UstawStan.
template <class TOkno>
void TRVOdswiezKontrolki(TOkno& okno) {
  if (TOkno* o = TRVOknoNadrzedne(&okno)) {
    o->OdswiezKontrolki();
    return;
  }
  {
    TTRVFlaga zmiana(okno.WTrakcieZmiany);
    std::vector<TWinControl*> lista = okno.TabOrderList();
    for (size_t i = 0; i < lista.size(); ++i) {
      TWinControl* k = lista[i];
      okno.DaneDoKontrolki(k);
      // A control may have rebuilt the controls inside it (an embedded
      // panel's frames): the walk goes on after k in the current list.
      std::vector<TWinControl*> teraz = okno.TabOrderList();
      if (teraz != lista) {
        const auto p = std::find(teraz.begin(), teraz.end(), k);
        if (p == teraz.end()) break;
        i = static_cast<size_t>(p - teraz.begin());
        lista = std::move(teraz);
      }
    }
  }
  okno.UstawStan();
}

// Commits the active control alone (a grid commits its own editor).
template <class TOkno>
void TRVZatwierdzBiezacaKontrolke(TOkno& okno) {
  TWinControl* k = okno.GetAktywnaKontrolka();
  if (!k || TRVSiatka(k) || okno.WTrakcieZmiany) return;
  TTRVFlaga zmiana(okno.WTrakcieZmiany);
  okno.KontrolkaDoDanych(k);
  okno.DaneDoKontrolki(k);
}

// ---------------------------------------------------------------- change handlers

// One control's change under WTrakcieZmiany: the step, then the data's value
// back in the control and UstawStan; a refused value also focuses the
// control, and the exception goes on.
template <class TOkno>
void TRVZmienJednaKontrolke(TOkno& okno, TWinControl* kontrolka, const std::function<void()>& zmiana) {
  TTRVFlaga flaga(okno.WTrakcieZmiany);
  try {
    zmiana();
  } catch (...) {
    // Back to the data's value; the user stays in the control. The refused
    // value's error is the one shown; a failing put-back is added to it.
    CleanUpAndRethrow([&] {
      okno.DaneDoKontrolki(kontrolka);
      okno.UstawStan();
      okno.AktywujKontrolke(kontrolka);
    });
  }
  okno.DaneDoKontrolki(kontrolka);
  okno.UstawStan();
}

// The change handler of plain controls; for a grid it only refreshes.
template <class TOkno>
void TRVZmianaKontrolki(TOkno& okno, TObject* Sender) {
  auto* k = dynamic_cast<TWinControl*>(Sender);
  if (okno.WTrakcieZmiany || !k) return;
  TRVZmienJednaKontrolke(okno, k, [&] {
    if (auto* e = dynamic_cast<TEdit*>(k); e && e != okno.GetAktywnaKontrolka() && e->GetEnabled() &&
                                           (e->GetSelStart() > 0 || e->GetSelLength() > 0)) {
      e->SetSelStart(0);
      e->SetSelLength(0);
    }
    if (!TRVSiatka(k)) okno.KontrolkaDoDanych(k);
  });
}

// The OnAcceptText handler of single-field editors.
template <class TOkno>
void TRVMEditorAcceptText(TOkno& okno, TWinControl* Sender, const AnsiString& Value) {
  TMGridWindowLink* edytor = TRVSiatka(Sender);
  if (okno.WTrakcieZmiany || !edytor || !edytor->IsSingleFieldEditor()) return;
  TRVZmienJednaKontrolke(okno, Sender, [&] {
    edytor->SetEditorText(Value);
    okno.KontrolkaDoDanych(Sender);
  });
}

// The OnGetText (doWyswietlenia) and OnGetEditText handlers of single-field editors.
template <class TOkno>
void TRVMEditorGetText(TOkno& okno, TWinControl* Sender, AnsiString& Txt, bool doWyswietlenia) {
  if (TMGridWindowLink* e = TRVSiatka(Sender); e && e->IsSingleFieldEditor())
    okno.GetTekstKontrolki(Txt, Sender, doWyswietlenia);
}

// ---------------------------------------------------------------- placement

// The registry key of the window settings, without the root's leading "\".
AnsiString TRVKluczUstawien(const AnsiString& klucz);
// Window placement under HKEY_CURRENT_USER "SOFTWARE\QUILLON\TRVWin\" + klucz:
// the 32-bit values "Param1"..,  "Maximized", "Left", "Top", "Width" and
// "Height"; parametry may be null; only a sizeable window keeps its size and
// state. The hook, when given, runs with the full key once the key is closed.
// Reading answers whether anything was found.
bool TRVWczytajPolozenieOkna(TCustomForm* okno, const AnsiString& klucz, TVelListOfIntegers* parametry,
                             const std::function<void(TRegistry*, AnsiString)>& hak);
void TRVZapiszPolozenieOkna(TCustomForm* okno, const AnsiString& klucz, TVelListOfIntegers* parametry,
                            const std::function<void(TRegistry*, AnsiString)>& hak);

// Runs a write of the user's own settings (a window's placement, a list's
// columns, remembered options). A write that fails never fails the operation
// around it: the failure is told once, in Polish, after the operation's own
// messages. Its writes reach each file at once, at its end (nested calls
// leave it to the outermost). Answers whether the write went through.
bool TRVZapiszUstawieniaUzytkownika(const std::function<void()>& zapis);
// A warning told after the operation that met it has shown its own messages
// (from the event loop, once no modal loop begun since is running); the same
// text waiting already is not told twice.
void TRVZglosPoOperacji(const AnsiString& tekst, const AnsiString& tytul);
// The notice of a failed write of the user's settings file.
AnsiString TRVTekstBleduUstawienUzytkownika();
// The notice of a user's settings file that cannot be read.
AnsiString TRVTekstNieczytelnychUstawien(const AnsiString& plik);

// ---------------------------------------------------------------- the dialogs' command bar

// A command bar on the window, named "StatBar".
TMStatusButtonBar* TRVNowyPasek(TWinControl* okno);
// The bar's click handler, its help key F1 and its hidden buttons "PrevCtrl"
// (Up), "NextCtrl" (Down), "Enter" and "CtrlEnter".
void TRVPrzygotujPasek(TMStatusButtonBar* pasek, TMStatusBarButtonClickEvent klik);
// The hidden buttons enabled and kept invisible, then ustawPrzyciski, inside one update of the bar.
void TRVUstawStanPaska(TMStatusButtonBar* pasek, const std::function<void()>& ustawPrzyciski);
// A line break before the caret (wstecz) or at or after it.
bool TRVKoniecLiniiWMemo(TCustomMemo* memo, bool wstecz);

// The button's key belongs to the control being edited rather than to a
// command that takes its text: Esc (which drops the edit) always, and the
// keys an in-place editor edits with (unshifted Del, Ins, Backspace, Home,
// End, Space, Left, Right and characters) while a grid edits in normal mode.
bool TRVPrzyciskEdytora(const TMStatusButton* przycisk, bool edycjaWSiatce);

// The bar's click in a family whose hidden buttons commit the field they
// leave (the window base and the older base): PrevCtrl and NextCtrl leave a
// grid only from its edge rows and as CzyOpuscicSiatke allows, may be taken
// by PrzejdzDoKontrolki, and in a memo move between its lines; Enter and
// Ctrl+Enter go to EnterWKontrolce (without an active control only when
// enterBezKontrolki) and move on when it lets them; every other button goes
// to PrzyciskStatusu. Nothing while a list is dropped down or a grid is in
// extended edition.
template <class TOkno>
void TRVKlikPaska(TOkno& okno, TMStatusButton* AButton, bool& Handled, bool enterBezKontrolki) {
  Handled = false;
  if (!AButton) return;
  bool ruch = true;
  bool enter = true;
  bool dozwolonyPodczasEdycji = true;
  bool dozwolony = true;
  const bool poprzednie = AButton->HasName("PrevCtrl");
  const bool nastepne = AButton->HasName("NextCtrl");
  TWinControl* aktywna = okno.GetAktywnaKontrolka();
  TMGridWindowLink* siatka = TRVSiatka(aktywna);
  auto* memo = dynamic_cast<TCustomMemo*>(aktywna);
  auto* combo = dynamic_cast<TCustomComboBox*>(aktywna);

  if ((combo && combo->GetDroppedDown()) || (siatka && siatka->GridInExtendedEdition()) || TRVJestMenu(aktywna)) {
    ruch = enter = dozwolonyPodczasEdycji = dozwolony = false;
  } else if (siatka) {
    if (poprzednie || nastepne) {
      const bool naprzod = nastepne;
      ruch = siatka->GridHasNoRows() || (siatka->GridOnFirstRow() && !naprzod) ||
             (siatka->GridOnLastRow() && naprzod);
      if (ruch) okno.CzyOpuscicSiatke(ruch, aktywna, naprzod);
    } else {
      ruch = false;
    }
    dozwolony = !siatka->GridEditingInNormalMode();
  } else if (memo) {
    ruch = memo->GetSelLength() == 0;
    enter = !memo->GetWantReturns();
  }

  if (poprzednie || nastepne) {
    if (!ruch) return;
    if (aktywna && okno.PrzejdzDoKontrolki(aktywna, nastepne)) {
      Handled = true;
      return;
    }
    // In a memo the arrows move the caret between its lines.
    if (memo && TRVKoniecLiniiWMemo(memo, poprzednie)) return;
    if (siatka) siatka->HideEditorNoMove();
    okno.ZatwierdzBiezacaKontrolke();
    TRVPrzejdzDalej(&okno, nastepne);
    Handled = true;
  } else if (AButton->HasName("Enter") || AButton->HasName("CtrlEnter")) {
    if (!enter) return;
    Handled = true;
    const bool ctrlEnter = AButton->HasName("CtrlEnter");
    bool przejdzDalej = !ctrlEnter;
    if (aktywna || enterBezKontrolki) okno.EnterWKontrolce(aktywna, przejdzDalej, ctrlEnter);
    if (przejdzDalej) {
      if (TMGridWindowLink* s = TRVSiatka(okno.GetAktywnaKontrolka())) s->HideEditorNoMove();
      okno.ZatwierdzBiezacaKontrolke();
      TRVPrzejdzDalej(&okno, true);
    }
  } else {
    // The command takes what the user typed; an open editor of a grid in
    // normal mode keeps the keys it edits with.
    if (dozwolonyPodczasEdycji && !TRVPrzyciskEdytora(AButton, !dozwolony)) {
      okno.BeforeCommand();
      if (siatka && siatka == TRVSiatka(okno.GetAktywnaKontrolka())) dozwolony = !siatka->GridEditingInNormalMode();
    }
    Handled = okno.PrzyciskStatusu(AButton, dozwolonyPodczasEdycji, dozwolony);
  }
}
