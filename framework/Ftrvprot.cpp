/*
 * Carries out window behaviour shared by several families: moving the focus, routing dialog keys,
 * keeping window placement in the registry and feeding the dialogs' command bar. An embedded
 * window has its active control looked up on its parent form, a top-level one on itself. Placement
 * is read directly but written through TRVZapiszUstawieniaUzytkownika, which turns a registry
 * failure into a notice queued until modal work is over. The queued texts and the flag for an
 * unreadable user file are shared by the whole process. TRVPrzygotujPasek adds the hidden buttons
 * that TRVUstawStanPaska later looks up by name.
 */
#include "framework/Ftrvprot.h"

#include "framework/Utrvform.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Menus.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

const char* const KluczProgramu = "SOFTWARE\\QUILLON\\TRVWin";

// TRVKlikPaska recognises these buttons by name, so a name changed here must change there too.
// Both the creation of the buttons and every later state update walk this one table.
const TTRVPrzyciskPaska PrzyciskiUkryte[] = {
    {"PrevCtrl", "Poprz. pole", ShortCut(VK_UP, {}), false},
    {"NextCtrl", "Nast. pole", ShortCut(VK_DOWN, {}), false},
    {"Enter", "Zatw. pole", ShortCut(VK_RETURN, {}), false},
    {"CtrlEnter", "Zatw. pole", ShortCut(VK_RETURN, {ssCtrl}), false},
};

// The upper limit is applied last, so it wins should hi ever be below lo.
int Clamp(int v, int lo, int hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return v;
}

}  // namespace

void TRVUstawWygladOkna(TForm* okno, int wysokoscCzcionki) {
  okno->GetFont()->SetName("Arial");
  okno->GetFont()->SetHeight(wysokoscCzcionki);
  okno->GetFont()->SetCharset(EASTEUROPE_CHARSET);
  okno->SetColor(clBtnFace);
}

TWinControl* TRVAktywnaKontrolka(TCustomForm* okno) {
  TCustomForm* f = GetParentForm(okno);
  return (f ? f : okno)->GetActiveControl();
}

// Walks from the control outwards, so nested page controls are switched from the innermost page
// up. A page whose tab is hidden, or that has no page control, ends the call without moving the
// focus, though inner pages may already have been switched. The focus comes last, because CanFocus
// can depend on the pages being shown.
void TRVAktywujKontrolke(TControl* kontrolka) {
  if (!kontrolka) return;
  for (TWinControl* p = kontrolka->GetParent(); p; p = p->GetParent()) {
    auto* karta = dynamic_cast<TTabSheet*>(p);
    if (!karta) continue;
    if (!karta->GetTabVisible() || !karta->GetPageControl()) return;
    karta->GetPageControl()->SetActivePage(karta);
  }
  auto* k = dynamic_cast<TWinControl*>(kontrolka);
  if (!k || !k->CanFocus()) return;
  if (TCustomForm* f = GetParentForm(k)) f->SetActiveControl(k);
}

void TRVPrzejdzDalej(TCustomForm* okno, bool naprzod) {
  TCustomForm* f = GetParentForm(okno);
  if (!f) f = okno;
  f->SelectNext(f->GetActiveControl(), naprzod, true);
}

// A result of null means there is no pending edit to take: the menu bar has no earlier control,
// names itself, or stands on no form. The remembered pointer is only compared by address until it
// is found in the form's current tab order, since the control may have been destroyed meanwhile.
TWinControl* TRVKontrolkaPolecenia(TWinControl* aktywna) {
  auto* menu = dynamic_cast<TTRVMenu*>(aktywna);
  if (!menu) return aktywna;
  TWinControl* poprzednia = menu->GetPrevControl();
  TCustomForm* f = GetParentForm(menu);
  if (!poprzednia || poprzednia == menu || !f) return nullptr;
  // Only a control still on the window: the bar keeps no notice of its going.
  const std::vector<TWinControl*> lista = f->TabOrderList();
  return std::find(lista.begin(), lista.end(), poprzednia) != lista.end() ? poprzednia : nullptr;
}

bool TRVCzyWpisana(TWinControl* kontrolka) {
  if (auto* e = dynamic_cast<TCustomEdit*>(kontrolka)) return e->GetModified() && !e->GetReadOnly();
  if (auto* m = dynamic_cast<TCustomMemo*>(kontrolka)) return m->GetModified() && !m->GetReadOnly();
  // Only an editable combo with its list closed can hold typed text. With item 2 chosen and its
  // text unchanged the answer is false; with no item chosen (-1) any text that is not empty counts
  // as typed.
  if (auto* c = dynamic_cast<TCustomComboBox*>(kontrolka)) {
    if (c->GetStyle() != csDropDown || c->GetDroppedDown()) return false;
    const int i = c->GetItemIndex();
    return c->GetText() != (i >= 0 && i < c->GetItems()->GetCount() ? c->GetItems()->GetStrings(i) : AnsiString());
  }
  // A date picker is not asked whether it changed, so it counts as typed every time.
  return dynamic_cast<TDateTimePicker*>(kontrolka) != nullptr;
}

void TRVWpisanaPrzyjeta(TWinControl* kontrolka) {
  if (auto* e = dynamic_cast<TCustomEdit*>(kontrolka)) e->SetModified(false);
  if (auto* m = dynamic_cast<TCustomMemo*>(kontrolka)) m->SetModified(false);
}

bool TRVPrzyciskEdytora(const TMStatusButton* przycisk, bool edycjaWSiatce) {
  WORD klawisz = 0;
  TShiftState shift;
  ShortCutToKey(przycisk->GetShortCut(), klawisz, shift);
  if (klawisz == VK_ESCAPE) return true;
  // A button without a shortcut gives key 0 and is never the editor's. Shift alone is not tested,
  // so Shift+Home counts like Home, while Ctrl+Home stays with the command.
  if (!edycjaWSiatce || klawisz == 0 || shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return false;
  switch (klawisz) {
    case VK_DELETE:
    case VK_INSERT:
    case VK_BACK:
    case VK_HOME:
    case VK_END:
    case VK_SPACE:
    case VK_LEFT:
    case VK_RIGHT: return true;
    default:
      return (klawisz >= '0' && klawisz <= '9') || (klawisz >= 'A' && klawisz <= 'Z') ||
             (klawisz >= VK_NUMPAD0 && klawisz <= VK_DIVIDE);
  }
}

// The qualified calls to TForm::DialogKey bypass virtual dispatch, so a window's own DialogKey
// override can call this function without endless recursion. Any key pressed with Alt goes
// straight to that default.
bool TRVDialogKey(TForm& okno, WORD Key, TShiftState Shift) {
  if (Shift.Contains(ssAlt)) return okno.TForm::DialogKey(Key, Shift);
  const bool menu = TRVJestMenu(TRVAktywnaKontrolka(&okno));
  switch (Key) {
    case VK_TAB:
      if (Shift.Contains(ssCtrl)) return true;
      if (menu) return okno.DialogChar(Key, Shift);
      return okno.TForm::DialogKey(Key, Shift);
    case VK_LEFT:
    case VK_RIGHT:
      if (menu) return okno.DialogChar(Key, Shift);
      return okno.TForm::DialogKey(Key, Shift);
    case VK_UP:
    case VK_DOWN: return okno.DialogChar(Key, Shift);
    default:
      if (Key >= VK_F2 && Key <= VK_F10) {
        // The answer of DialogChar is dropped: these keys count as handled even when no control
        // takes them, unlike Up and Down, which pass the answer on.
        okno.DialogChar(Key, Shift);
        return true;
      }
      return okno.TForm::DialogKey(Key, Shift);
  }
}

// ---------------------------------------------------------------- placement

AnsiString TRVKluczUstawien(const AnsiString& klucz) { return AnsiString(KluczProgramu) + "\\" + klucz; }

bool TRVWczytajPolozenieOkna(TCustomForm* okno, const AnsiString& klucz, TVelListOfIntegers* parametry,
                             const std::function<void(TRegistry*, AnsiString)>& hak) {
  const int sw = Screen->GetWidth();
  const int sh = Screen->GetHeight();
  const bool sizeable = okno->GetBorderStyle() == bsSizeable;
  int w = okno->GetWidth();
  int h = okno->GetHeight();
  if (sizeable) {
    w = Clamp(w, 0, sw);
    h = Clamp(h, 0, sh);
  }
  // Centred unless a saved place is found: an 800 x 600 window on a 1920 x 1080 screen starts at
  // 560, 240.
  int l = (sw - w) / 2;
  int t = (sh - h) / 2;
  bool maks = false;
  bool znaleziono = false;
  const AnsiString pelny = TRVKluczUstawien(klucz);
  auto rejestr = std::make_unique<TRegistry>();
  rejestr->SetRootKey(HKEY_CURRENT_USER);
  if (rejestr->OpenKeyReadOnly(pelny)) {
    // The list is cleared only once the key has opened, so without saved settings the caller's
    // values stay. Reading stops at the first missing number, which is why the values must be
    // stored without gaps.
    if (parametry) {
      parametry->Clear();
      int v = 0;
      for (int i = 1; rejestr->TryReadInteger("Param" + std::to_string(i), v); ++i) parametry->Add(v);
    }
    int v = 0;
    // A stored 0 does not count as found by itself; the position below may still do so.
    if (rejestr->TryReadInteger("Maximized", v) && v != 0) {
      maks = true;
      znaleziono = true;
    }
    int lewy = 0;
    int gora = 0;
    if (rejestr->TryReadInteger("Left", lewy) && rejestr->TryReadInteger("Top", gora)) {
      int sz = 0;
      int wy = 0;
      if (sizeable && rejestr->TryReadInteger("Width", sz) && rejestr->TryReadInteger("Height", wy)) {
        // A size the window cannot be used at gives its designed size.
        const TSizeConstraints* granice = okno->GetConstraints();
        // Without a constraint the limit is the smaller of the designed width and 160: a window
        // designed 400 wide refuses a saved 90, one designed 120 wide accepts 120. If either
        // dimension is too small, both saved ones are ignored.
        const int minW = granice->GetMinWidth() > 0 ? granice->GetMinWidth() : std::min(okno->GetWidth(), 160);
        const int minH = granice->GetMinHeight() > 0 ? granice->GetMinHeight() : std::min(okno->GetHeight(), 100);
        if (sz >= minW && wy >= minH) {
          w = Clamp(sz, 0, sw);
          h = Clamp(wy, 0, sh);
        }
      }
      // Pulls the window back onto the screen, for instance after a change of resolution: Left
      // 1500 with width 800 on a 1920 wide screen becomes 1120.
      l = lewy < 0 ? 0 : lewy;
      if (l > sw - w) l = sw - w;
      t = gora < 0 ? 0 : gora;
      if (t > sh - h) t = sh - h;
      znaleziono = true;
    }
    rejestr->CloseKey();
    if (hak) hak(rejestr.get(), pelny);
  }
  if (sizeable) {
    okno->SetBounds(l, t, w, h);
    okno->SetWindowState(maks ? wsMaximized : wsNormal);
  } else {
    okno->SetBounds(l, t, okno->GetWidth(), okno->GetHeight());
  }
  return znaleziono;
}

namespace {

void ZapiszPolozenie(TCustomForm* okno, const AnsiString& klucz, TVelListOfIntegers* parametry,
                     const std::function<void(TRegistry*, AnsiString)>& hak) {
  const bool sizeable = okno->GetBorderStyle() == bsSizeable;
  const AnsiString pelny = TRVKluczUstawien(klucz);
  auto rejestr = std::make_unique<TRegistry>();
  rejestr->SetRootKey(HKEY_CURRENT_USER);
  // The exception type matters: TRVZapiszUstawieniaUzytkownika catches ERegistryException and
  // turns it into a notice.
  if (!rejestr->OpenKey(pelny, true)) throw ERegistryException("Failed to create key '" + pelny + "'");
  if (parametry) {
    // Runs one past the count to delete the value that would follow the last one. When 5 values
    // shrink to 3, Param4 goes and Param5 remains, but reading stops at the gap.
    for (int i = 1; i <= parametry->GetCount() + 1; ++i) {
      const std::string nazwa = "Param" + std::to_string(i);
      if (rejestr->ValueExists(nazwa)) rejestr->DeleteValue(nazwa);
      if (i <= parametry->GetCount()) rejestr->WriteInteger(nazwa, parametry->GetValues(i - 1));
    }
  }
  if (rejestr->ValueExists("Maximized")) rejestr->DeleteValue("Maximized");
  if (sizeable) rejestr->WriteInteger("Maximized", okno->GetWindowState() == wsMaximized ? 1 : 0);
  // A maximized or minimized window leaves the stored bounds alone, so the last normal position
  // survives for the next opening.
  if (okno->GetWindowState() == wsNormal) {
    for (const char* n : {"Left", "Top", "Width", "Height"})
      if (rejestr->ValueExists(n)) rejestr->DeleteValue(n);
    rejestr->WriteInteger("Left", okno->GetLeft());
    rejestr->WriteInteger("Top", okno->GetTop());
    if (sizeable) {
      rejestr->WriteInteger("Width", okno->GetWidth());
      rejestr->WriteInteger("Height", okno->GetHeight());
    }
  }
  rejestr->CloseKey();
  // Runs inside the same batch as the placement, so a registry failure in the hook is reported the
  // same way.
  if (hak) hak(rejestr.get(), pelny);
}

}  // namespace

void TRVZapiszPolozenieOkna(TCustomForm* okno, const AnsiString& klucz, TVelListOfIntegers* parametry,
                            const std::function<void(TRegistry*, AnsiString)>& hak) {
  TRVZapiszUstawieniaUzytkownika([&] { ZapiszPolozenie(okno, klucz, parametry, hak); });
}

namespace {

const char* const kTytulUstawien = "Ustawienia użytkownika";

// The notices waiting for the end of their operation, each text once.
std::set<std::string>& CzekajaceZgloszenia() {
  // Built on first use, so it is ready whatever the order in which static objects are initialised.
  static std::set<std::string> czekajace;
  return czekajace;
}

// The user's file could not be read: its notice says why nothing is written.
bool PlikUzytkownikaNieczytelny = false;

// Every settings file that cannot be read is told, once; its settings are
// the defaults and nothing overwrites it.
const bool NieczytelneZgloszone = [] {
  // Installed during static initialisation. The flag is set before the test for Application, so it
  // is recorded even when no notice can be shown yet; a call from another thread hands the notice
  // over to the GUI thread.
  TRegistry::SetUnreadableFileHandler([](const std::string& plik) {
    if (plik == TRegistry::RootFile(HKEY_CURRENT_USER)) PlikUzytkownikaNieczytelny = true;
    if (!Application) return;
    if (!Application->InGuiThread()) {
      Application->Synchronize([plik] { TRVZglosPoOperacji(TRVTekstNieczytelnychUstawien(plik), kTytulUstawien); });
      return;
    }
    TRVZglosPoOperacji(TRVTekstNieczytelnychUstawien(plik), kTytulUstawien);
  });
  return true;
}();

}  // namespace

void TRVZglosPoOperacji(const AnsiString& tekst, const AnsiString& tytul) {
  // Without Application nothing is stored, so the text is not blocked for later. Duplicates are
  // judged by the text alone, whatever the title.
  if (!Application || !CzekajaceZgloszenia().insert(tekst).second) return;
  Application->QueueAfterModal([tekst, tytul] {
    // Removed before the box opens, so the same failure met while the box is showing is queued
    // again.
    CzekajaceZgloszenia().erase(tekst);
    Application->MessageBox(tekst, tytul, MB_OK | MB_ICONWARNING);
  });
}

AnsiString TRVTekstBleduUstawienUzytkownika() {
  return "Nie można zapisać ustawień użytkownika w pliku „" + TRegistry::RootFile(HKEY_CURRENT_USER) +
         "” (brak miejsca na dysku albo brak prawa zapisu).\r\n"
         "Położenie okien i zapamiętane opcje nie zostały zapisane; wynik wykonanej operacji się nie zmienił.";
}

AnsiString TRVTekstNieczytelnychUstawien(const AnsiString& plik) {
  return "Nie można odczytać pliku ustawień użytkownika „" + plik +
         "” (brak prawa odczytu).\r\nProgram działa z ustawieniami domyślnymi i nie zmienia tego pliku.";
}

bool TRVZapiszUstawieniaUzytkownika(const std::function<void()>& zapis) {
  (void)NieczytelneZgloszone;
  try {
    // The whole save is one write of the file.
    TRegistryBatch pakiet;
    zapis();
    // Stays inside the try, so a failure that appears only when the file is written is told like
    // one raised by zapis. Exceptions of other types pass through to the caller.
    pakiet.Write();
    return true;
  } catch (const ERegistryException&) {
    // An unreadable user file has already had its own notice, so the failed write only answers
    // false.
    if (!PlikUzytkownikaNieczytelny) TRVZglosPoOperacji(TRVTekstBleduUstawienUzytkownika(), kTytulUstawien);
    return false;
  }
}


// ---------------------------------------------------------------- the dialogs' command bar

TMStatusButtonBar* TRVNowyPasek(TWinControl* okno) {
  auto* pasek = new TMStatusButtonBar(okno);
  pasek->SetName("StatBar");
  pasek->SetParent(okno);
  return pasek;
}

void TRVPrzygotujPasek(TMStatusButtonBar* pasek, TMStatusBarButtonClickEvent klik) {
  pasek->SetHelpShortCut(VK_F1);
  pasek->OnButtonClick = std::move(klik);
  TMStatusButtons* przyciski = pasek->GetButtons();
  przyciski->BeginUpdate();
  DodajPrzyciskiPaska(przyciski, PrzyciskiUkryte);
  przyciski->EndUpdate();
}

void TRVUstawStanPaska(TMStatusButtonBar* pasek, const std::function<void()>& ustawPrzyciski) {
  TMStatusButtons* przyciski = pasek->GetButtons();
  przyciski->BeginUpdate();
  try {
    for (const TTRVPrzyciskPaska& p : PrzyciskiUkryte) {
      // The defaults are set before ustawPrzyciski, which may therefore override them. A button
      // missing from the bar is skipped.
      if (TMStatusButton* b = przyciski->Find(p.nazwa)) {
        b->SetEnabled(true);
        b->SetVisible(false);
      }
    }
    ustawPrzyciski();
  } catch (...) {
    // Balances BeginUpdate when ustawPrzyciski raises; otherwise the bar would stay in its update.
    przyciski->EndUpdate();
    throw;
  }
  przyciski->EndUpdate();
}

bool TRVKoniecLiniiWMemo(TCustomMemo* memo, bool wstecz) {
  const std::string tekst = memo->GetText();
  // SelStart counts characters; a line break is one byte in UTF-8, so find
  // the byte offset of the caret.
  const int znak = memo->GetSelStart();
  size_t bajt = 0;
  for (int i = 0; i < znak && bajt < tekst.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(tekst[bajt]);
    // The lead byte gives the length of the character. In "ąb\nc" with the caret at 2, ą takes 2
    // bytes and b one, so the offset is 3.
    bajt += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  }
  if (bajt > tekst.size()) bajt = tekst.size();
  // When there is no line break the search gives npos, the largest value, so the comparison is
  // false. In the example above the break at 3 is not before the caret, but the forward search
  // finds it, so Down stays in the memo and Up may leave it.
  if (wstecz) return tekst.find_first_of("\r\n") < bajt;
  return tekst.find_first_of("\r\n", bajt) != std::string::npos;
}
