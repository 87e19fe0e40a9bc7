/*
 * Shows the picture files of the configured folder, either as a list to pick from or as a single
 * enlarged picture. WybierzZdjecie drives it in order: restore the window, lay it out, read the
 * files, show the picture, run the dialog and hand back the name. Pliki is kept sorted by the
 * comparison in Porownaj, and the search by typing depends on that order. Biezacy is an index into
 * Pliki, or -1 for no picture; the grid row is always one higher, because row 0 is the "none"
 * entry. A timer blinks the search cursor and drops a search left idle.
 */
#include "goods/catalogue/Ftrvzdj.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwyk1.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvdlrs.h"
#include "framework/Utrvform.h"
#include "framework/Utrvstpr.h"
#include "framework/Utrvwnag.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Finally.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"


#include <algorithm>
#include <memory>

namespace utf8 = vcl::utf8;

namespace {

// Picking and enlarging remember their window settings separately.
const char* const kKluczWybor = "Okna\\ZdjecieWybor";
const char* const kKluczPowiekszenie = "Okna\\ZdjeciePowiekszenie";
const char* const kNieWybrano = "<nie wybrano>";
// The most runs one narrowing step collects.
constexpr int kNajwiecejSerii = 256;

long long Wartosc(char32_t znak) { return TTRVBuforTowarow::WartoscZnakuDoPorownania(znak); }

// The comparison of the list: character by character by their comparison
// values, a shorter name first.
int Porownaj(const std::u32string& a, const std::u32string& b) {
  // Equal values over the common length leave the decision to the length: "ala" comes before
  // "alaba".
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const long long wa = Wartosc(a[i]), wb = Wartosc(b[i]);
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The comparison value of the name's character at poz; of the character 0
// past its end.
long long WartoscNaPozycji(const AnsiString& nazwa, int poz) {
  size_t i = 0;
  // poz counts characters, not bytes, so the name is decoded from its start on each call.
  for (int k = 0; i < nazwa.size(); ++k) {
    const char32_t c = utf8::Next(nazwa, i);
    if (k == poz) return Wartosc(c);
  }
  return Wartosc(0);
}

// A stored name that could point anywhere but directly into the folder.
bool NazwaZeSciezka(const AnsiString& nazwa) {
  // Any ".." counts, also inside a name such as "a..b.jpg", and so does a colon as second
  // character, as in "c:a.jpg".
  return nazwa.find_first_of("/\\") != AnsiString::npos || nazwa.find("..") != AnsiString::npos ||
         (nazwa.size() > 1 && nazwa[1] == ':');
}

}  // namespace

AnsiString NazwaPlikuBezSciezki(const AnsiString& tekst) {
  const AnsiString t = Trim(tekst);
  const size_t p = t.find_last_of("\\/");
  return Trim(p == AnsiString::npos ? t : t.substr(p + 1));
}

TFmTRVZdjecie::TFmTRVZdjecie(TComponent* owner, bool wybor, TDmTRVWDWykazy* wykazy)
    : TFmTRVWDDlgBase(owner), Wykazy(wykazy), Wybor(wybor) {
  UstawDialogRozciagany(this, "FmTRVZdjecie", "Zdjęcie towaru", 600, 400, 345, 239);

  DodajOkIAnuluj("Używaj tego zdjęcia", "Bez zmian", "F2, Enter");

  PanWszystko = NowyPanel(this, this, "PanWszystko", alClient, bvNone);

  LblZdjecie = NowaEtykieta(this, PanWszystko, "LblZdjecie", "", 8, 6, 300);
  LblZdjecie->GetFont()->SetName("Arial");
  LblZdjecie->GetFont()->SetColor(clNavy);
  LblZdjecie->GetFont()->SetStyle({fsBold});

  Image = NowaKontrolka<TImage>(this, PanWszystko, "Image");
  Image->SetBounds(8, 28, 200, 200);

  LblBlad = new TLabel(this);
  LblBlad->SetName("LblBlad");
  LblBlad->SetParent(PanWszystko);
  LblBlad->SetCaption("błąd odczytu");
  LblBlad->GetFont()->SetColor(clRed);
  LblBlad->SetBounds(16, 36, 120, 17);
  LblBlad->SetVisible(false);

  PanLista = NowyPanel(this, PanWszystko, "PanLista", alNone, bvLowered);
  // Without picking there is no list, only the picture.
  PanLista->SetVisible(Wybor);

  HdLista = NowyNaglowek(this, PanLista, "HdLista", alTop);
  HdLista->SetLastSectionAdjust(true);
  TMSection* sekcja = HdLista->GetSections()->Add();
  sekcja->SetName("NazwaPliku");
  sekcja->SetTitle("Dostępne pliki");
  sekcja->SetAllowClick(false);
  sekcja->SetSize(150);

  GrZnajdz = NowyWierszNaglowka(this, PanLista, "GrZnajdz", alTop, HdLista);
  GrZnajdz->SetReadOnly(true);
  GrZnajdz->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrZnajdzGetText(g, c, r, t); };
  GrZnajdz->OnGetColors = [](TMCustomGrid*, int c, int r, TColor& tlo, TColor& tekst, bool) {
    tekst = clRed;
    tlo = c == 0 && r == 0 ? clWindow : clBtnFace;
  };

  GrLista = NowaSiatka<TMTextGrid>(this, PanLista, "GrLista", alClient);
  GrLista->SetHeader(HdLista);
  GrLista->SetMode(mgmStatic);
  GrLista->SetStyle(mgsRowSelect);
  GrLista->SetAlwaysWantChars(true);
  GrLista->SetTabStop(true);
  // Row 0, the "none" entry, exists before any file is read.
  GrLista->SetRows(1);
  GrLista->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrListaGetText(g, c, r, t); };
  GrLista->OnSelectCell = [this](TObject* s) { GrListaSelectCell(s); };
  GrLista->OnKeyPress = [this](TObject* s, char32_t& k) { GrListaKeyPress(s, k); };
  GrLista->OnExit = [this](TObject* s) { GrListaExit(s); };
  // A space extends a search under way instead of acting on the row.
  GrLista->OnCanProcessKeyDown = [this](TMCustomGrid*, bool& wynik, WORD klawisz, TShiftState) {
    if (klawisz == VK_SPACE && !Szukany.empty()) wynik = false;
  };

  TimerKasowaniePrzeszukiwarki = new TTimer(this);
  TimerKasowaniePrzeszukiwarki->SetInterval(300);
  TimerKasowaniePrzeszukiwarki->SetEnabled(false);
  TimerKasowaniePrzeszukiwarki->OnTimer = [this](TObject* s) { TimerKasowaniePrzeszukiwarkiTimer(s); };
  // The timer runs only while the window is shown.
  OnShow = [this](TObject*) { TimerKasowaniePrzeszukiwarki->SetEnabled(true); };
  OnClose = [this](TObject*, TCloseAction&) { TimerKasowaniePrzeszukiwarki->SetEnabled(false); };
  OnResize = [this](TObject* s) { FormResize(s); };

  if (Wybor) SetActiveControl(GrLista);
  KasujWyszukiwanie(true);
}

void TFmTRVZdjecie::KasujWyszukiwanie(bool zCzasem) {
  const bool bylo = !Szukany.empty();
  Szukany.clear();
  if (zCzasem) {
    OstatniKlawisz = 0;
    Kursor = false;
  }
  // Repaints only if a text was there to remove, and only once the grid has a window handle; the
  // constructor also calls this method.
  if (bylo && GrZnajdz && GrZnajdz->HandleAllocated()) GrZnajdz->InvalidateRowEx(0);
}

void TFmTRVZdjecie::DodajPlik(const AnsiString& nazwa) {
  const std::u32string klucz = utf8::ToU32(nazwa);
  // The binary search gives the place that keeps Pliki sorted.
  auto it = std::lower_bound(Pliki.begin(), Pliki.end(), klucz, [](const AnsiString& p, const std::u32string& k) {
    return Porownaj(utf8::ToU32(p), k) < 0;
  });
  // Names that compare equal count as one file; the first one added stays.
  if (it != Pliki.end() && Porownaj(utf8::ToU32(*it), klucz) == 0) return;
  Pliki.insert(it, nazwa);
}

bool TFmTRVZdjecie::WczytajListePlikow(const AnsiString& plik) {
  Pliki.clear();
  Biezacy = -1;
  // Fills Katalog, which PokazZdjecie later passes on when it loads the picture.
  if (!Wykazy->GetKatalogZdjec(&Katalog)) {
    Application->MessageBox("Nie skonfigurowano poprawnie katalogu zdjęć.", "Obsługa zdjęć wyłączona",
                            MB_OK | MB_ICONWARNING);
    return false;
  }
  // Only files found directly in the folder, each under the name it reads as.
  for (const TPlikZdjecia& p : PlikiZdjecWKatalogu(Katalog)) {
    const AnsiString nazwa = NazwaPlikuBezSciezki(p.Nazwa);
    if (!nazwa.empty()) DodajPlik(nazwa);
  }
  const AnsiString szukana = Trim(plik);
  // An empty name or one with a path is not looked up: the list is still usable, but starts at
  // "none". False is returned only when the folder is not configured.
  if (szukana.empty() || NazwaZeSciezka(szukana)) return true;
  const std::u32string klucz = utf8::ToU32(szukana);
  for (size_t i = 0; i < Pliki.size(); ++i)
    if (Porownaj(utf8::ToU32(Trim(Pliki[i])), klucz) == 0) {
      Biezacy = static_cast<int>(i);
      break;
    }
  return true;
}

void TFmTRVZdjecie::PokazZdjecie() {
  Image->SetStretch(true);
  Image->SetAutoSize(false);
  Image->SetCenter(false);
  // No picture chosen, or an index outside the list: the caption, the error text and the image are
  // all cleared.
  if (Biezacy < 0 || Biezacy >= static_cast<int>(Pliki.size())) {
    LblZdjecie->SetCaption("");
    LblBlad->SetVisible(false);
    Image->SetVisible(false);
    return;
  }
  const AnsiString nazwa = Trim(Pliki[Biezacy]);
  LblZdjecie->SetCaption(nazwa);
  LblBlad->SetVisible(false);
  // Hidden until the load succeeds, so a failed read leaves the error label and not the previous
  // picture.
  Image->SetVisible(false);
  try {
    Wykazy->WczytajZdjecie(nazwa, Image->GetPicture(), true, Katalog);
  } catch (const std::exception& e) {
    // The error is shown and ends here, so the user can go on to another file.
    Application->ShowException(&e);
    LblBlad->SetVisible(true);
    return;
  }
  Image->SetVisible(true);
}

int TFmTRVZdjecie::Szukaj(AnsiString& tekst, int domyslny) {
  // The loop below narrows the range od to doK by one character at a time. With "ala", "alb" and
  // "bok", typing "alb" leaves 0..1, 0..1 and 1..1, and the result is index 1.
  const std::u32string znaki = utf8::ToU32(tekst);
  int od = 0, doK = static_cast<int>(Pliki.size()) - 1;
  size_t zgodne = 0;
  while (zgodne < znaki.size() && ZawezZakres(od, doK, znaki[zgodne], static_cast<int>(zgodne))) ++zgodne;
  // Characters that match no name are cut from the typed text: with the same names "alx" becomes
  // "al" and the result is index 0.
  tekst = utf8::FromU32(znaki.substr(0, zgodne));
  return zgodne > 0 ? od : domyslny;
}

// Expects names od to doK to share their first poz characters. As the list is sorted, names with
// the same value at poz then lie side by side as a run, and the method goes from run to run until
// one fits. On false the range is unchanged.
bool TFmTRVZdjecie::ZawezZakres(int& od, int& doK, char32_t znak, int poz) {
  const long long szukana = Wartosc(znak);
  int poczatek = od;
  for (int serie = 0; poczatek <= doK && serie < kNajwiecejSerii; ++serie) {
    const long long w = WartoscNaPozycji(Pliki[poczatek], poz);
    int koniec = poczatek;
    // Finds the end of the run in big steps first. For 75 equal names it takes one step of 64, one
    // of 8 and two of 1, ending 74 past the start. Equal values at both ends of a step mean equal
    // ones between, thanks to the sort order.
    for (int skok : {64, 8, 1})
      while (koniec + skok <= doK && WartoscNaPozycji(Pliki[koniec + skok], poz) == w) koniec += skok;
    if (w == szukana) {
      od = poczatek;
      doK = koniec;
      return true;
    }
    poczatek = koniec + 1;
  }
  return false;
}

void TFmTRVZdjecie::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrLista && Wybor && !ctrlEnter) {
    przejdzDalej = false;
    // Goes through the button, so Enter obeys the same checks as a click on it.
    if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVZdjecie::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GrLista && Wybor) {
    // One row more than there are files, and the selection is moved by one for the same reason.
    GrLista->SetRows(static_cast<int>(Pliki.size()) + 1);
    GrLista->SetSelRow(Biezacy + 1);
    GrLista->Invalidate();
  } else if (kontrolka == GrZnajdz) {
    GrZnajdz->InvalidateRowEx(0);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVZdjecie::UstawPrzyciski(TMStatusButtonBar* pasek) {
  UstawPrzyciskPaska(pasek, "OK", Wybor, Wybor);
  // The same button refuses a change when picking and just closes the enlarged view.
  if (TMStatusButton* anuluj = pasek->FindButton("Anuluj")) anuluj->SetText(Wybor ? "Bez zmian" : "Powrót");
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVZdjecie::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("OK")) {
    // OK exists only for picking; in the enlarged view it is refused.
    if (!dozwolony || !Wybor) return false;
    SetModalResult(mrOk);
    return true;
  }
  // "Anuluj" and the rest as in any dialog ("OK" is answered above).
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVZdjecie::FormResize(TObject*) {
  if (!Image || !PanLista) return;
  const int szerokosc = GetClientWidth(), wysokosc = GetClientHeight();
  // The picture is a square limited by width or height. The 174 is the 8 gap, 150 for the list and
  // a margin of 16. For a client area of 600 by 400 with the image at 8, 28, picking gives
  // min(418, 318) = 318.
  const int bok = std::max(0, std::min(szerokosc - Image->GetLeft() - (Wybor ? 174 : 16),
                                       wysokosc - Image->GetTop() - 54));
  Image->SetBounds(Image->GetLeft(), Image->GetTop(), bok, bok);
  LblZdjecie->SetWidth(std::max(0, bok));
  PanLista->SetVisible(Wybor);
  const int lewa = Image->GetLeft() + bok + 8;
  // The list takes what is left of the width: with that square it starts at 334 and is 250 wide.
  // The zero limits keep a tiny window from producing negative sizes.
  PanLista->SetBounds(lewa, Image->GetTop(), std::max(0, szerokosc - 16 - lewa), std::max(0, wysokosc - 62));
}

void TFmTRVZdjecie::GrListaGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  if (ACol != 0) return;
  if (ARow == 0)
    Txt = kNieWybrano;
  else if (ARow - 1 < static_cast<int>(Pliki.size()))
    Txt = Pliki[ARow - 1];
}

void TFmTRVZdjecie::UstawBiezacy(int wiersz) {
  const int n = static_cast<int>(Pliki.size());
  // Row 0 and rows outside the list give -1, which means no picture.
  const int nowy = wiersz >= 1 && wiersz <= n ? wiersz - 1 : -1;
  // Stops here for the same file, so the picture is not loaded twice when the selection event and
  // the key handler both report one move.
  if (nowy == Biezacy) return;
  Biezacy = nowy;
  PokazZdjecie();
}

void TFmTRVZdjecie::GrListaSelectCell(TObject*) {
  // A selection moved by the user ends the search; one moved by the search itself must not, or the
  // typed text would be lost after each key.
  if (!WTrakcieSzukania) {
    KasujWyszukiwanie(false);
    UstawStan();
  }
  UstawBiezacy(GrLista->GetSelRow());
}

void TFmTRVZdjecie::GrListaKeyPress(TObject*, char32_t& Key) {
  // Other control characters stay in Key for the grid to handle; from here on the key is consumed.
  if (Key < 32 && Key != 8) return;
  if (Pliki.empty()) {
    Szukany.clear();
  } else if ((Key == ' ' || Key == 8) && Szukany.empty()) {
    // With no search under way, a space or backspace has nothing to extend or shorten and is
    // swallowed.
    Key = 0;
    return;
  } else {
    // Restarts the idle time; it is set again after the search, so the time spent searching and
    // loading nothing is counted against the user.
    OstatniKlawisz = SteadyMs();
    if (Key == 8)
      Szukany = utf8::Left(Szukany, utf8::Length(Szukany) - 1);
    else
      Szukany += utf8::FromU32(std::u32string(1, Key));
    WTrakcieSzukania = true;
    // Lowers the flag even if the search or the selection throws; left up, it would stop later
    // moves from ending a search.
    Finally koniec{[this] { WTrakcieSzukania = false; }};
    // Szukaj shortens Szukany to the part that matches. If nothing is left, the selected row
    // stays.
    const int i = Szukaj(Szukany, GrLista->GetSelRow() - 1);
    OstatniKlawisz = SteadyMs();
    GrLista->SetSelRow(i + 1);
    UstawBiezacy(GrLista->GetSelRow());
  }
  Key = 0;
  DaneDoKontrolki(GrZnajdz);
  UstawStan();
}

void TFmTRVZdjecie::GrListaExit(TObject*) { KasujWyszukiwanie(false); }

void TFmTRVZdjecie::GrZnajdzGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  if (ACol != 0 || ARow != 0) return;
  Txt = Szukany;
  // The cursor is drawn only on every other tick and only while the list has the focus.
  if (Kursor && GrLista->Focused()) Txt += "|";
}

void TFmTRVZdjecie::TimerKasowaniePrzeszukiwarkiTimer(TObject*) {
  // The dialog is already closing, so nothing is blinked or cleared any more.
  if (GetModalResult() != 0) return;
  if (Screen->GetActiveForm() == this) {
    Kursor = !Kursor;
    if (GetActiveControl() == GrLista) {
      // The idle limit in seconds, held between 1 and 59: a setting of 0 acts as 1 second.
      const int t = std::clamp(TimeoutWyszukiwania, 1, 59);
      if (OstatniKlawisz + t * std::int64_t{1000} < SteadyMs()) KasujWyszukiwanie(false);
    } else {
      KasujWyszukiwanie(false);
    }
  } else {
    // In the background the text and the cursor are removed once; later ticks end here without a
    // repaint.
    if (Szukany.empty() && !Kursor) return;
    KasujWyszukiwanie(false);
    Kursor = false;
  }
  GrZnajdz->InvalidateRowEx(0);
}

bool WybierzZdjecie(TDmTRVWDWykazy* wykazy, AnsiString& plik, bool wybor) {
  // Returns quietly when there is no picture folder, before a window is created.
  if (!wykazy->GetKatalogZdjec(nullptr)) return false;
  const char* klucz = wybor ? kKluczWybor : kKluczPowiekszenie;
  std::unique_ptr<TFmTRVZdjecie> d(new TFmTRVZdjecie(nullptr, wybor, wykazy));
  d->WczytajUstawieniaOkna(klucz, nullptr);
  // Lays out the picture and the list for the restored window size before the first display.
  d->FormResize(d.get());
  if (!d->WczytajListePlikow(plik)) return false;
  d->OdswiezKontrolki();
  d->PokazZdjecie();
  // A closed enlarged view gives false whatever the result, so the caller's name cannot change
  // there.
  const bool wynik = d->ShowModal() == mrOk && wybor;
  // Picking the "none" row is a valid choice: it returns true and empties the name.
  if (wynik) plik = d->Biezacy >= 0 ? NazwaPlikuBezSciezki(d->Pliki[d->Biezacy]) : AnsiString();
  d->ZapiszUstawieniaOkna(klucz, nullptr);
  return wynik;
}
