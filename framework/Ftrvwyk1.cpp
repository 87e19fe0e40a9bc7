/*
 * Gives a list window its ordinary look: a header of columns, a data grid bound to the list's
 * query and a thin search line between them. Helpers before the class read and write the column
 * layout, the sorting and the search timeout in the registry, and find a typed prefix in the
 * sorted column by narrowing a range of rows. A refresh first settles the sorting, then fills the
 * header, which decides the column that can be searched, and then lets the base rerun the query.
 * Grid events lead to the search, the marks of mode 5, sorting, or the base's row actions. The
 * search text, its column and the times of the last key and the last mark are shared by the key,
 * timer and focus handlers.
 */
#include "framework/Ftrvwyk1.h"
#include "framework/Ftrvprot.h"

#include "controls/Cfgparam.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvkram.h"
#include "framework/Dtrvlist.h"
#include "framework/Fkolkonf.h"
#include "framework/Utrvkolt.h"
#include "framework/Utrvwnag.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Codepage.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Plcoll.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <QImage>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// Seconds without a search key after which the typed text is dropped. One value serves all the
// windows; WczytajUkladKolumn replaces it with the stored value held to 1 to 59.
int TimeoutWyszukiwania = 10;

namespace {

const char* const KluczWykazow = "Wykazy";

// The leading backslash makes TRegistry take the path from the root key and not from a key that
// happens to be open.
AnsiString PelnyKlucz(const AnsiString& klucz) { return "\\" + TFmTRVWDBase::KluczUstawien(klucz); }

bool TeSameNazwy(const AnsiString& a, const AnsiString& b) {
  return vcl::utf8::SameIgnoreCase(Trim(a), Trim(b));
}

// The Windows-1250 code of a character; -1 when the page lacks it.
int Kod1250(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  // Built once, on the first character outside ASCII, by turning the page's upper half around.
  // Bytes that stand for no character are left out, so the lookup answers -1 for whatever the page
  // cannot hold.
  static const std::unordered_map<char32_t, int> kody = [] {
    std::unordered_map<char32_t, int> m;
    for (int b = 0x80; b < 0x100; ++b)
      if (char32_t z = CodePageChar(TMCodePage::Windows1250, static_cast<unsigned char>(b))) m.emplace(z, b);
    return m;
  }();
  auto it = kody.find(c);
  return it == kody.end() ? -1 : it->second;
}

bool Pomijany(const TZnakiPomijane* pomijane, char32_t c) {
  if (!pomijane) return false;
  const int kod = Kod1250(c);
  // The set is indexed by Windows-1250 codes, so a character outside that page is never skipped
  // and always takes part in the comparison.
  return kod >= 0 && (*pomijane)[kod];
}

// The n-th searchable character of tekst (0-based), 0 past its end.
char32_t ZnakWyszukiwania(std::string_view tekst, int n, const TZnakiPomijane* pomijane) {
  // Skipped characters do not use up n: with a hyphen skipped, character 1 of "a-b" is "b".
  if (n < 0) return 0;
  size_t poz = 0;
  while (poz < tekst.size()) {
    const char32_t c = vcl::utf8::Next(tekst, poz);
    if (Pomijany(pomijane, c)) continue;
    if (n-- == 0) return c;
  }
  return 0;
}

// The collation weight: characters of one weight sort together.
long long WagaZnaku(char32_t c) { return c == 0 ? 0 : KluczZnakuPL(c); }

// Moves the dataset to the row and leaves it there, so the caller has to set the final position
// itself. A value with too few searchable characters weighs 0, which puts such rows in a run of
// their own.
long long WagaWiersza(TMCustomDataSet* dane, TMField* pole, int wiersz, int n, const TZnakiPomijane* pomijane) {
  dane->SetPosition(wiersz);
  return WagaZnaku(ZnakWyszukiwania(pole->GetAsString(), n, pomijane));
}

// Narrows dol..gora to the first run whose n-th searchable character weighs
// as c; runs are found galloping with steps of 64, 8 and 1 rows, at most 256.
bool ZawezZakres(TMCustomDataSet* dane, int& dol, int& gora, TMField* pole, int n, char32_t c,
                 const TZnakiPomijane* pomijane) {
  // Weights are compared for equality alone, so the same scan serves ascending and descending
  // sorting. It relies on rows of equal weight lying side by side within dol..gora, which holds
  // while the rows are sorted by this column and share the earlier characters.
  const long long szukana = WagaZnaku(c);
  int poczatek = dol;
  for (int runy = 0; runy < 256 && poczatek <= gora; ++runy) {
    const long long waga = WagaWiersza(dane, pole, poczatek, n, pomijane);
    int cur = poczatek;
    // For a run of 75 rows starting at row 0, cur goes 0, 64, fails at 128, goes to 72, fails at
    // 80, then 73 and 74 and fails at 75. The run is 0..74, found with far fewer reads than one
    // per row.
    int krok = 64;
    while (krok > 0) {
      if (cur + krok <= gora && WagaWiersza(dane, pole, cur + krok, n, pomijane) == waga)
        cur += krok;
      else
        krok = krok == 64 ? 8 : krok == 8 ? 1 : 0;
    }
    if (waga == szukana) {
      dol = poczatek;
      gora = cur;
      return true;
    }
    // The next run begins right after the last row of this one. When no run matches, dol and gora
    // are left as they were, so the caller keeps the range of the prefix found so far.
    poczatek = cur + 1;
  }
  return false;
}

}  // namespace

// Narrows the range by one searchable character at a time. With rows adam, kasia, kot, kowal and
// the text "ko", "k" leaves rows 1..3, "o" leaves 2..3, and row 2 is returned. The text is cut
// back to the part that matched. With no such field, or nothing matched, the result is the
// position the dataset had on entry, although the probing may have moved it since.
int SzukajWKolumnie(TMCustomDataSet* dane, AnsiString pole, AnsiString& tekst, const TZnakiPomijane* pomijane) {
  int dol = 0;
  // An empty dataset gives gora = -1, so the first narrowing fails at once and the text is
  // cleared.
  int gora = dane->GetCount() - 1;
  const int stara = dane->GetPosition();
  TMField* f = dane->FindField(Trim(pole));
  if (!f) return stara;
  int i = 0;
  for (;;) {
    const char32_t c = ZnakWyszukiwania(tekst, i, pomijane);
    if (c == 0 || !ZawezZakres(dane, dol, gora, f, i, c, pomijane)) break;
    ++i;
  }
  // Not even the first character matched, or the text holds nothing but skipped characters.
  if (i == 0) {
    tekst.clear();
    return stara;
  }
  // The text up to its (i + 1)-th searchable character.
  size_t poz = 0;
  // Counts searchable characters, so skipped ones before the first mismatch stay in the text. With
  // the hyphen skipped and one character matched, "k-x" is cut to "k-".
  int znalezione = 0;
  while (poz < tekst.size()) {
    size_t nastepny = poz;
    const char32_t c = vcl::utf8::Next(tekst, nastepny);
    if (!Pomijany(pomijane, c) && znalezione++ == i) break;
    poz = nastepny;
  }
  tekst.resize(poz);
  return dol;
}

// ---------------------------------------------------------------- registry

void WczytajUkladKolumn(TMHeader* naglowek, AnsiString klucz, AnsiString& sortowanie, bool& rosnaco,
                        bool wymusKolumne) {
  // Both outputs get their defaults first, so a window with no stored sorting comes back unsorted
  // and ascending.
  sortowanie.clear();
  rosnaco = true;
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  // The timeout lies under the common key of all list windows, not under klucz, and is read again
  // with each window's layout.
  if (rejestr.OpenKeyReadOnly(PelnyKlucz(KluczWykazow))) {
    int t = 10;
    rejestr.TryReadInteger("Timeout", t);
    TimeoutWyszukiwania = std::clamp(t, 1, 59);
    rejestr.CloseKey();
  }
  TMSections* kolumny = naglowek->GetSections();
  const int ile = kolumny->GetCount();
  std::vector<std::pair<TMSection*, int>> pozycje;
  for (int i = 0; i < ile; ++i) {
    TMSection* k = kolumny->GetSections(i);
    // A column with no stored index is placed after the stored ones, in its present order. With
    // three columns A, B, C, where A has 1, C has 0 and B has none, B gets 3 + 1 = 4 and the order
    // becomes C, A, B.
    int pozycja = ile + i;
    const AnsiString nazwa = Trim(k->GetName());
    // A column without a name has no key of its own.
    if (!nazwa.empty() && rejestr.OpenKeyReadOnly(PelnyKlucz(klucz + "\\" + nazwa))) {
      int v;
      if (rejestr.TryReadInteger("Index", v)) pozycja = v;
      if (rejestr.TryReadInteger("Size", v)) k->SetSize(v);
      if (rejestr.TryReadInteger("Active", v)) k->SetActive(v != 0);
      rejestr.CloseKey();
    }
    pozycje.emplace_back(k, pozycja);
  }
  // The sections were collected as pointers before any of them moves, because SetIndex renumbers
  // the others. Indexes are then given from the left, and the stable sort keeps equal stored
  // indexes in their present order.
  std::stable_sort(pozycje.begin(), pozycje.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  for (int i = 0; i < static_cast<int>(pozycje.size()); ++i) pozycje[i].first->SetIndex(i);

  if (rejestr.OpenKeyReadOnly(PelnyKlucz(klucz))) {
    std::string sort;
    int order;
    // The sorting is accepted as a pair; a column name stored without its direction is ignored.
    if (rejestr.TryReadString("Sort", sort) && rejestr.TryReadInteger("Order", order)) {
      sortowanie = sort;
      rosnaco = order != 0;
    }
    rejestr.CloseKey();
  }
  // A layout stored with all its columns hidden would leave nothing to see or to sort by, so the
  // first column is shown again.
  if (wymusKolumne && ile > 0 && naglowek->GetActiveSectionCount() == 0) kolumny->GetSections(0)->SetActive(true);
}

// The counterpart of WczytajUkladKolumn, with one key per named column. The numbers in
// bezWidocznosci are the columns' current indexes, so the set must be built after the last move of
// a column. For those columns the stored "Active" is left as it is.
void ZapiszUkladKolumn(TMHeader* naglowek, AnsiString klucz, AnsiString sortowanie, bool rosnaco,
                       TVelSetOfIntegers* bezWidocznosci) {
  TRVZapiszUstawieniaUzytkownika([&] {
    TRegistry rejestr;
    rejestr.SetRootKey(HKEY_CURRENT_USER);
    TMSections* kolumny = naglowek->GetSections();
    for (int i = 0; i < kolumny->GetCount(); ++i) {
      TMSection* k = kolumny->GetSections(i);
      const AnsiString nazwa = Trim(k->GetName());
      // Unnamed columns would share one key and overwrite one another.
      if (nazwa.empty() || !rejestr.OpenKey(PelnyKlucz(klucz + "\\" + nazwa), true)) continue;
      rejestr.DeleteValue("Index");
      rejestr.WriteInteger("Index", i);
      rejestr.DeleteValue("Size");
      rejestr.WriteInteger("Size", k->GetSize());
      if (!bezWidocznosci || !bezWidocznosci->Contains(i)) {
        rejestr.DeleteValue("Active");
        rejestr.WriteInteger("Active", k->GetActive() ? 1 : 0);
      }
      rejestr.CloseKey();
    }
    if (rejestr.OpenKey(PelnyKlucz(klucz), true)) {
      // The old pair goes first, so that an unsorted list does not come back with an earlier
      // sorting.
      rejestr.DeleteValue("Sort");
      rejestr.DeleteValue("Order");
      if (!Trim(sortowanie).empty()) {
        rejestr.WriteString("Sort", sortowanie);
        rejestr.WriteInteger("Order", rosnaco ? 1 : 0);
      }
      rejestr.CloseKey();
    }
  });
}

void ZapiszTimeoutWyszukiwania() {
  TRVZapiszUstawieniaUzytkownika([&] {
    TRegistry rejestr;
    rejestr.SetRootKey(HKEY_CURRENT_USER);
    if (!rejestr.OpenKey(PelnyKlucz(KluczWykazow), true)) return;
    if (rejestr.ValueExists("Timeout")) rejestr.DeleteValue("Timeout");
    rejestr.WriteInteger("Timeout", TimeoutWyszukiwania);
    rejestr.CloseKey();
  });
}

// ---------------------------------------------------------------- window

TFmTRVWykazZwykly::TFmTRVWykazZwykly(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb)
    : TFmTRVWykazElementow(owner, lista, tryb) {
  // The form sees keys before its controls do, which lets its shortcuts work while the grid has
  // the focus.
  SetKeyPreview(true);
  OnShow = [this](TObject* s) { FormShow(s); };

  // The base constructor has already built the command bar; this adds the column settings command,
  // which PrzyciskStatusu recognises by the name "Kolumny".
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  TMStatusButton* kolumny = przyciski->Add();
  kolumny->SetName("Kolumny");
  kolumny->SetText("Ustawienia");
  kolumny->SetShortCut(ShortCut(VK_F8, {ssCtrl}));
  przyciski->EndUpdate();

  PanWszystko = new TPanel(this);
  PanWszystko->SetName("PanWszystko");
  PanWszystko->SetParent(this);
  PanWszystko->SetAlign(alClient);
  PanWszystko->SetBevelOuter(bvNone);

  PanDane = new TPanel(this);
  PanDane->SetName("PanDane");
  PanDane->SetParent(PanWszystko);
  PanDane->SetAlign(alClient);
  PanDane->SetBevelOuter(bvNone);

  Header = new TMHeader(this);
  Header->SetName("Header");
  Header->SetParent(PanDane);
  Header->SetAlign(alTop);
  Header->SetFloatingTitles(true);
  Header->SetLastSectionAdjust(false);
  Header->OnSectionClick = [this](TMMaster* s, TMSection* k, TMouseButton b, TShiftState sh) {
    HeaderSectionClick(s, k, b, sh);
  };

  GrZnajdz = NowyWierszNaglowka(this, PanDane, "GrZnajdz", alTop, Header);
  GrZnajdz->SetStyle(mgsRowSelect);
  GrZnajdz->SetVisible(false);
  GrZnajdz->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrZnajdzGetText(s, c, r, t); };
  GrZnajdz->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool h) {
    GrZnajdzGetColors(s, c, r, bg, fg, h);
  };

  GrDane = new TMDataGrid(this);
  GrDane->SetName("GrDane");
  GrDane->SetParent(PanDane);
  GrDane->SetAlign(alClient);
  GrDane->SetHeader(Header);
  GrDane->SetTabStop(true);
  GrDane->SetAlwaysWantChars(true);
  GrDane->SetStyle(mgsRowSelect);
  GrDane->OnExit = [this](TObject* s) { GrDaneExit(s); };
  GrDane->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrDaneKeyDown(s, k, sh); };
  GrDane->OnKeyPress = [this](TObject* s, char32_t& k) { GrDaneKeyPress(s, k); };
  GrDane->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                bool& h) { GrDaneNavigation(s, n, c, r, l, t, e, h); };
  GrDane->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { GrDaneButtonClick(s, c, r, d); };
  GrDane->OnGetCheckState = [this](TMCustomGrid* s, int c, int r, bool& ch, bool& en) {
    GrDaneGetCheckState(s, c, r, ch, en);
  };
  GrDane->OnTopLeftChanged = [this](TObject* s) { GrDaneTopLeftChanged(s); };
  GrDane->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrDaneGetEditStyle(s, c, r, es, a);
  };
  GrDane->OnSelectCell = [this](TObject* s) { GrDaneSelectCell(s); };
  GrDane->OnCellClick = [this](TMCustomGrid* s, int c, int r, int x, int y, TMouseButton b, TShiftState sh) {
    GrDaneCellClick(s, c, r, x, y, b, sh);
  };
  GrDane->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool h) {
    GrDaneGetColors(s, c, r, bg, fg, h);
  };
  GrDane->OnGetImages = [this](TMCustomGrid* s, int r, int& sp, int& sm, int& p, int& m, bool h) {
    GrDaneGetImages(s, r, sp, sm, p, m, h);
  };
  GrDane->OnCanProcessKeyDown = [this](TMCustomGrid* s, bool& w, WORD k, TShiftState sh) {
    GrDaneCanProcessKeyDown(s, w, k, sh);
  };
  Header->SetFocusControl(GrDane);

  // The timer is created stopped. FormShow starts it, and PrzedZamknieciem and the destructor stop
  // it, so it does not tick while the window is being built or taken down.
  TimerKasowaniePrzeszukiwarki = new TTimer(this);
  TimerKasowaniePrzeszukiwarki->SetEnabled(false);
  TimerKasowaniePrzeszukiwarki->SetInterval(300);
  TimerKasowaniePrzeszukiwarki->OnTimer = [this](TObject* s) { TimerKasowaniePrzeszukiwarkiTimer(s); };

  KontrolkaFokusu = GrDane;
  SetActiveControl(GrDane);
  // While the base constructor ran, virtual calls could not reach this class. Setting the same
  // bounds again applies the minimum size of this SetBounds.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

// An unchanged filter only gives the focus back to the grid. A changed one refreshes and returns
// to the current row, and Odswiez sees to the focus itself.
void TFmTRVWykazZwykly::PoZmianieFiltru(bool zmieniony) {
  if (zmieniony)
    Odswiez(true);
  else
    AktywujKontrolke(GrDane);
}

bool TFmTRVWykazZwykly::RozwinListe(TCustomComboBox* lista) {
  AktywujKontrolke(lista);
  lista->SetDroppedDown(true);
  return true;
}

// The grid lets go of the query and the timer stops here, before the base destructor runs and the
// child controls are freed.
TFmTRVWykazZwykly::~TFmTRVWykazZwykly() {
  if (TimerKasowaniePrzeszukiwarki) TimerKasowaniePrzeszukiwarki->SetEnabled(false);
  if (GrDane) GrDane->SetDataSet(nullptr);
}

// Raises the size to at least 500 x 250 and then fits the filling column again, since the room for
// it depends on the window's width.
void TFmTRVWykazZwykly::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TFmTRVWykazElementow::SetBounds(ALeft, ATop, std::max(AWidth, 500), std::max(AHeight, 250));
  DopasujWypelniana();
}

// The posted message lets a row change finish its grid events before OdroczonaAkcja runs with the
// parameter carried in WParam.
void TFmTRVWykazZwykly::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_ODROCZONA_AKCJA) {
    WMOdroczonaAkcja(Message);
    return;
  }
  TFmTRVWykazElementow::Dispatch(Message);
}

void TFmTRVWykazZwykly::WMOdroczonaAkcja(TMessage& Message) { OdroczonaAkcja(static_cast<int>(Message.WParam)); }

// ---------------------------------------------------------------- state

void TFmTRVWykazZwykly::OdswiezWyszukiwarke() { DaneDoKontrolki(GrZnajdz); }

// With dokladnie false it is enough that the grid is the form's active control, which stays true
// while another window has the focus. With true the grid must hold the focus at this moment.
bool TFmTRVWykazZwykly::CzySiatkaAktywna(bool dokladnie) {
  if (GetAktywnaKontrolka() != GrDane) return false;
  return !dokladnie || GrDane->Focused();
}

void TFmTRVWykazZwykly::ZapamietajFokus() {
  if (GetAktywnaKontrolka() == GrDane) KontrolkaFokusu = GrDane;
}

void TFmTRVWykazZwykly::UstawStan() {
  ZapamietajFokus();
  TFmTRVWykazElementow::UstawStan();
}

bool TFmTRVWykazZwykly::CzyAktywny() { return GetAktywnaKontrolka() == GrDane; }

void TFmTRVWykazZwykly::PrzywrocFokus() {
  if (!CzyAktywny() && KontrolkaFokusu) AktywujKontrolke(KontrolkaFokusu);
}

void TFmTRVWykazZwykly::OdswiezWiersz(int wiersz) { GrDane->InvalidateRowEx(wiersz); }

namespace {

// The header marks, 12 x 14: 0 to 9 the column's digit of Ctrl+digit,
// 10 a triangle up (ascending), 11 down (descending).
void RysujZnakiNaglowka(TImageList* obrazki) {
  const int szer = 12, wys = 14;
  obrazki->SetSize(szer, wys);
  // The order of adding gives the picture numbers that DaneDoKontrolki uses, so digit i has to
  // stay picture i, with the triangles at 10 and 11.
  for (int i = 0; i < 12; ++i) {
    TBitmap b(szer, wys);
    TCanvas* c = b.GetCanvas();
    // Digits stand on the header's own face: their smoothed edges would
    // keep a tint of the transparent colour.
    c->GetBrush()->SetColor(i < 10 ? clBtnFace : clFuchsia);
    c->FillRect(TRect(0, 0, szer, wys));
    c->GetBrush()->SetColor(clBtnShadow);
    c->GetPen()->SetColor(clBtnShadow);
    if (i < 10) {
      c->GetFont()->SetSize(7);
      c->GetFont()->SetColor(clBtnShadow);
      c->GetBrush()->SetStyle(bsClear);
      const std::string cyfra(1, static_cast<char>('0' + i));
      c->TextOut((szer - c->TextWidth(cyfra)) / 2, (wys - c->TextHeight(cyfra)) / 2, cyfra);
    } else if (i == 10) {
      c->Polygon({TPoint(6, 3), TPoint(10, 10), TPoint(2, 10)});
    } else {
      c->Polygon({TPoint(2, 4), TPoint(10, 4), TPoint(6, 11)});
    }
    obrazki->AddMasked(&b, clFuchsia);
  }
}

}  // namespace

void TFmTRVWykazZwykly::UstawObrazki() {
  TTRVKontekstRamy* kontekst = KontekstRamy(GetWykazy());
  if (!kontekst) return;
  // The context's header marks, drawn on first use.
  TImageList*& znaki = kontekst->ZnakiNaglowka();
  if (!znaki) {
    znaki = new TImageList(kontekst->WlascicielObrazkow());
    RysujZnakiNaglowka(znaki);
  }
  Header->SetImages(znaki);
  GrDane->SetImages(kontekst->ObrazkiWykazow());
}

// The table is filled on the first call and reused for the window's later searches, because each
// probed row tests its characters against it. Without a frame context no character is skipped.
const TZnakiPomijane* TFmTRVWykazZwykly::ZnakiPomijane() {
  if (!ZnakiPomijaneGotowe) {
    TablicaZnakowPomijanych.fill(false);
    if (TTRVKontekstRamy* kontekst = KontekstRamy(GetWykazy())) {
      const AnsiString znaki = Trim(kontekst->TekstUstawienia(50));
      size_t poz = 0;
      while (poz < znaki.size()) {
        const int kod = Kod1250(vcl::utf8::Next(znaki, poz));
        if (kod >= 0) TablicaZnakowPomijanych[kod] = true;
      }
    }
    ZnakiPomijaneGotowe = true;
  }
  return &TablicaZnakowPomijanych;
}

void TFmTRVWykazZwykly::PokazKolumne(TMSection* kolumna) {
  const int indeks = kolumna->GetIndex();
  for (;;) {
    const int przed = Header->GetFirstVisibleSection();
    int pozycja = Header->GetSectionPositions(indeks);
    // A column scrolled off to the left counts as -1 and makes the header step back by one active
    // section. One that sticks out on the right makes it step forward.
    if (indeks < przed) pozycja = -1;
    if (pozycja >= 0 && pozycja + kolumna->GetRealSize() <= Header->GetWidth()) return;
    Header->SetFirstVisibleActiveSection(Header->GetFirstVisibleActiveSection() + (pozycja >= 0 ? 1 : -1));
    if (Header->GetFirstVisibleSection() == przed) return;
  }
}

void TFmTRVWykazZwykly::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GrDane) {
    // Modes 3 and 4 pick several rows through the grid's own selection; mode 5 keeps its marks in
    // a set, so a single selected row is enough there.
    GrDane->SetStyle(Tryb == 3 || Tryb == 4 ? mgsMultiRowSelect : mgsRowSelect);
    GrDane->SetDataSet(Lista->Query);
    GrDane->Invalidate();
  } else if (kontrolka == Header) {
    UstawObrazki();
    TMSections* kolumny = Header->GetSections();
    TMSection* sortowana = nullptr;
    int numer = 0;
    for (int i = 0; i < kolumny->GetCount(); ++i) {
      TMSection* k = kolumny->GetSections(i);
      int cyfra = -1;
      if (k->GetActive()) {
        // Columns that cannot be clicked are counted but get no digit, so the digits agree with
        // the positions GrDaneKeyDown uses. For active columns A, B and C with B not clickable,
        // the header shows 1, nothing and 3. The tenth shows 0 and later ones show none.
        ++numer;
        if (k->GetAllowClick() && numer <= 10) cyfra = numer == 10 ? 0 : numer;
      }
      k->SetFirstImageIndex(cyfra);
      const bool sort = TMField::IsTheSameName(k->GetName(), Lista->Sortowanie);
      // The triangle shows the order the user sees. For a column that CzyRosnacoOdKonca reports as
      // running the other way, Rosnaco true gives the descending mark.
      k->SetSecondImageIndex(sort ? (Lista->Rosnaco != CzyRosnacoOdKonca(k->GetName()) ? 10 : 11) : -1);
      if (sort && !sortowana) sortowana = k;
    }
    // Searching needs rows sorted by a visible column, so it stays off (-1) unless the sorted
    // column is active and CzyKolumnaWyszukiwania accepts it. The number kept is the position
    // among active columns, which is how the grids count theirs.
    KolumnaWyszukiwania = -1;
    if (sortowana && sortowana->GetActive()) {
      PokazKolumne(sortowana);
      if (CzyKolumnaWyszukiwania(Lista->Sortowanie))
        KolumnaWyszukiwania = Header->GetActiveIndexOfSection(sortowana->GetIndex());
    }
    const bool widoczna = !(KolumnaWyszukiwania < 0 && CzyWyszukiwarkaWidoczna());
    // A line that appears takes its place under the header, above the grid.
    if (widoczna && !GrZnajdz->GetVisible()) GrZnajdz->SetTop(Header->GetTop() + Header->GetHeight() + 1);
    GrZnajdz->SetVisible(widoczna);
    GrZnajdz->InvalidateRowEx(0);
  } else if (kontrolka == GrZnajdz) {
    GrZnajdz->InvalidateRowEx(0);
  }
  TFmTRVWykazElementow::DaneDoKontrolki(kontrolka);
}

// ---------------------------------------------------------------- refresh and settings

void TFmTRVWykazZwykly::Odswiez(bool pozycjonuj) {
  // This also switches the search column off. DaneDoKontrolki(Header) below sets it again, and has
  // to come after the sorting is settled because it reads the list's sorting.
  KasujWyszukiwanie(true);
  TMSections* kolumny = Header->GetSections();
  auto sortowalna = [&](const AnsiString& nazwa) {
    for (int i = 0; i < kolumny->GetCount(); ++i) {
      TMSection* k = kolumny->GetSections(i);
      if (k->GetActive() && k->GetAllowClick() && TeSameNazwy(k->GetName(), nazwa)) return true;
    }
    return false;
  };
  // A column the user has hidden, or one that cannot be clicked, must not go on sorting the list.
  // The fallback then takes the first visible, clickable and named column, ascending, if the
  // window wants a default.
  if (!Trim(Lista->Sortowanie).empty() && !sortowalna(Lista->Sortowanie)) Lista->UstawSortowanie("");
  if (Trim(Lista->Sortowanie).empty() && CzySortowacDomyslnie()) {
    for (int i = 0; i < kolumny->GetCount(); ++i) {
      TMSection* k = kolumny->GetSections(i);
      if (k->GetActive() && k->GetAllowClick() && !Trim(k->GetName()).empty()) {
        Lista->UstawSortowanie(Trim(k->GetName()));
        Lista->UstawRosnaco(true);
        break;
      }
    }
  }
  // Runs after success and after failure alike, so a failed refresh also leaves the search line
  // redrawn, the focus restored and the row-dependent parts brought up to date.
  auto poOdswiezeniu = [this] {
    OdswiezWyszukiwarke();
    PrzywrocFokus();
    PoZmianieWiersza(GrDane);
  };
  try {
    DaneDoKontrolki(Header);
    OdswiezWyszukiwarke();
    TFmTRVWykazElementow::Odswiez(pozycjonuj);
  } catch (...) {
    CleanUpAndRethrow(poOdswiezeniu);
  }
  poOdswiezeniu();
}

void TFmTRVWykazZwykly::WczytajUstawienia(AnsiString klucz) {
  TFmTRVWykazElementow::WczytajUstawienia(klucz);
  AnsiString sortowanie;
  bool rosnaco = true;
  // The stored widths must be in place before WypelnijSzerokosc works out the room that is left.
  // The sorting is only handed to the list here; it takes effect with the next refresh.
  WczytajUkladKolumn(Header, klucz, sortowanie, rosnaco, true);
  WypelnijSzerokosc(klucz);
  Lista->UstawSortowanie(sortowanie);
  Lista->UstawRosnaco(rosnaco);
}

// Chooses the column that takes up the spare width, as long as no width is stored for it.
// ZapiszUkladKolumn stores the width of every named column, so once a layout has been saved the
// stored width rules and wypelniana_ stays empty.
void TFmTRVWykazZwykly::WypelnijSzerokosc(const AnsiString& klucz) {
  wypelniana_.clear();
  const AnsiString nazwa = KolumnaWypelniajaca();
  TMSection* kolumna = nazwa.empty() ? nullptr : Header->FindSection(nazwa);
  if (!kolumna) return;
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  if (rejestr.OpenKeyReadOnly(PelnyKlucz(klucz + "\\" + nazwa))) {
    int v;
    const bool zapisana = rejestr.TryReadInteger("Size", v);
    rejestr.CloseKey();
    if (zapisana) return;
  }
  wypelniana_ = nazwa;
  // The width at this point is the lower bound for every later fitting, so it has to be read
  // before the first one changes it.
  szerokoscProjektu_ = kolumna->GetSize();
  DopasujWypelniana();
}

void TFmTRVWykazZwykly::DopasujWypelniana() {
  // Found by name each time: a window may drop columns after its set-up.
  TMSection* kolumna = wypelniana_.empty() || !Header ? nullptr : Header->FindSection(wypelniana_);
  if (!kolumna || !kolumna->GetActive()) return;
  // The grid's room: the window less its frame and the vertical scroll bar.
  int wolne = GetClientWidth() - GetSystemMetrics(SM_CXVSCROLL) - 4;
  TMSections* kolumny = Header->GetSections();
  for (int i = 0; i < kolumny->GetCount(); ++i) {
    TMSection* k = kolumny->GetSections(i);
    if (k != kolumna && k->GetActive()) wolne -= k->GetSize();
  }
  // With a client width of 800, a scroll bar of 17 and other active columns of 500 in all, 279 is
  // left and the column takes it. With others of 700 only 79 is left, and a column designed at 150
  // stays at 150.
  kolumna->SetSize(std::max(szerokoscProjektu_, wolne));
}

void TFmTRVWykazZwykly::ZapiszUstawienia(AnsiString klucz) {
  // Collects the columns whose visibility the window does not want stored; their order and width
  // are saved all the same.
  TVelSetOfIntegers bezWidocznosci(10);
  TMSections* kolumny = Header->GetSections();
  for (int i = 0; i < kolumny->GetCount(); ++i)
    if (!CzyZapisywacWidocznosc(kolumny->GetSections(i)->GetName())) bezWidocznosci.Add(i);
  TFmTRVWykazElementow::ZapiszUstawienia(klucz);
  ZapiszUkladKolumn(Header, klucz, Lista->Sortowanie, Lista->Rosnaco, &bezWidocznosci);
}

void TFmTRVWykazZwykly::PrzedZamknieciem() {
  TimerKasowaniePrzeszukiwarki->SetEnabled(false);
  TFmTRVWykazElementow::PrzedZamknieciem();
}

void TFmTRVWykazZwykly::FormShow(TObject*) {
  if (!TimerKasowaniePrzeszukiwarki->GetEnabled()) TimerKasowaniePrzeszukiwarki->SetEnabled(true);
}

// ---------------------------------------------------------------- search

void TFmTRVWykazZwykly::KasujWyszukiwanie(bool wszystko) {
  const bool byl = !TekstWyszukiwania.empty();
  TekstWyszukiwania.clear();
  if (wszystko) {
    KolumnaWyszukiwania = -1;
    CzasOstatniegoZnaku = 0;
    KursorWidoczny = false;
  }
  // The search line is repainted only if a text has really gone, and only when it already has a
  // window handle.
  if (byl && GrZnajdz && GrZnajdz->HandleAllocated()) GrZnajdz->Invalidate();
}

// Adds the character to the search text, or takes one off for Backspace (8), and jumps to the
// first row that matches. Other control characters pass through untouched. With no search column
// or no rows the key is swallowed.
void TFmTRVWykazZwykly::GrDaneKeyPress(TObject*, char32_t& Key) {
  if (Key != 8 && Key < 32) return;
  TKMQuery* query = Lista->Query;
  if (KolumnaWyszukiwania < 0 || !query->GetActive() || query->GetIsEmpty()) {
    TekstWyszukiwania.clear();
    Key = 0;
    return;
  }
  const std::int64_t teraz = SteadyMs();
  // For half a second after the marks change, characters are swallowed. This keeps the plus or
  // minus that has just marked a row out of the search text.
  if (teraz < CzasZmianyZaznaczenia + 500) {
    Key = 0;
    return;
  }
  // A space cannot start a search, since on an empty text it belongs to the grid (see
  // GrDaneCanProcessKeyDown). Refusing Backspace here also guarantees that dlugosc - 1 below does
  // not go under zero.
  if ((Key == U' ' || Key == 8) && TekstWyszukiwania.empty()) {
    Key = 0;
    return;
  }
  CzasOstatniegoZnaku = teraz;
  if (Key == 8) {
    const size_t dlugosc = vcl::utf8::Length(TekstWyszukiwania);
    TekstWyszukiwania = vcl::utf8::Left(TekstWyszukiwania, dlugosc - 1);
  } else {
    vcl::utf8::Append(TekstWyszukiwania, Key);
  }
  // While this is set, GrDaneSelectCell keeps the text; otherwise moving to the found row would
  // clear the search that found it.
  WTrakcieWyszukiwania = true;
  int pozycja;
  // The search steps the query through many rows, so the probing is enclosed in a scroll update,
  // which is closed on the failing path as well.
  query->BeginScrollUpdate();
  try {
    // The text is passed by reference and loses what did not match: typing "x" after "ko" with no
    // such row leaves "ko" and the same first row.
    pozycja = SzukajWKolumnie(query, Lista->Sortowanie, TekstWyszukiwania, ZnakiPomijane());
  } catch (...) {
    query->EndScrollUpdate();
    KasujWyszukiwanie(false);
    OdswiezWyszukiwarke();
    WTrakcieWyszukiwania = false;
    throw;
  }
  query->EndScrollUpdate();
  // Taken again after the search, so that a slow search does not eat into the timeout or into the
  // 200 ms during which Enter is held back.
  CzasOstatniegoZnaku = SteadyMs();
  GrDane->SetSelRow(pozycja);
  // The found row goes to the top, but not past the last full page. With 100 rows and 20 visible,
  // row 30 gives top row 30 and row 95 gives 80.
  GrDane->SetTopRow(std::min(pozycja, std::max(0, GrDane->GetRows() - GrDane->GetVisibleRowCount())));
  WTrakcieWyszukiwania = false;
  OdswiezWyszukiwarke();
  UstawStan();
  Key = 0;
}

void TFmTRVWykazZwykly::TimerKasowaniePrzeszukiwarkiTimer(TObject*) {
  // Nothing blinks or expires without a search column, or once the window has a modal result and
  // is closing.
  if (KolumnaWyszukiwania < 0 || GetModalResult() != mrNone) return;
  if (Screen->GetActiveForm() == this) {
    // One tick every 300 ms turns the caret on or off. The same tick drops the text when the focus
    // has moved to another control or when the timeout has passed since the last key.
    KursorWidoczny = !KursorWidoczny;
    if (!CzySiatkaAktywna(false))
      KasujWyszukiwanie(false);
    else if (CzasOstatniegoZnaku + TimeoutWyszukiwania * std::int64_t{1000} < SteadyMs())
      KasujWyszukiwanie(false);
  } else if (!(TekstWyszukiwania.empty() && !KursorWidoczny)) {
    KasujWyszukiwanie(false);
    KursorWidoczny = false;
  }
  GrZnajdz->InvalidateCellEx(KolumnaWyszukiwania, 0);
}

void TFmTRVWykazZwykly::GrZnajdzGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  if (ARow != 0 || ACol != KolumnaWyszukiwania) return;
  Txt = TekstWyszukiwania;
  // The caret is a plain "|" after the text, shown only while the grid really has the focus, so
  // the line does not look ready for typing when it is not.
  if (KursorWidoczny && CzySiatkaAktywna(true)) Txt += "|";
}

void TFmTRVWykazZwykly::GrZnajdzGetColors(TMCustomGrid*, int ACol, int ARow, TColor& BGColor, TColor& FGColor, bool) {
  FGColor = RGB(255, 0, 0);
  BGColor = ARow == 0 && ACol == KolumnaWyszukiwania ? clWindow : clBtnFace;
}

// ---------------------------------------------------------------- grid events

void TFmTRVWykazZwykly::GrDaneExit(TObject*) {
  // Leaving for another control of this window ends the search. When another window takes the
  // focus the grid remains the active control, and the timer decides instead.
  if (!CzySiatkaAktywna(false)) KasujWyszukiwanie(false);
}

// The grid of a grid event: GrDane, or a second grid bound to its handlers.
static TMCustomGrid* SiatkaZdarzenia(TObject* Sender, TMDataGrid* grDane) {
  auto* siatka = dynamic_cast<TMCustomGrid*>(Sender);
  return siatka ? siatka : grDane;
}

void TFmTRVWykazZwykly::GrDaneSelectCell(TObject* Sender) {
  TMCustomGrid* siatka = SiatkaZdarzenia(Sender, GrDane);
  if (!WTrakcieWyszukiwania) KasujWyszukiwanie(false);
  PoZmianieWiersza(siatka);
  int parametr = 0;
  // CzyOdroczonaAkcja decides whether there is something to do and fills the parameter. Posting
  // lets the grid finish changing the row first.
  if (CzyOdroczonaAkcja(parametr, siatka)) PostMessage(this, WM_ODROCZONA_AKCJA, parametr, 0);
  UstawStan();
}

void TFmTRVWykazZwykly::GrDaneTopLeftChanged(TObject* Sender) {
  int parametr = 0;
  if (CzyOdroczonaAkcja(parametr, SiatkaZdarzenia(Sender, GrDane))) PostMessage(this, WM_ODROCZONA_AKCJA, parametr, 0);
}

void TFmTRVWykazZwykly::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka != GrDane) {
    TFmTRVWykazElementow::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
    return;
  }
  // The key is consumed here in either case, also when it comes too soon after a search key to
  // open the row.
  przejdzDalej = false;
  // An Enter right after a search key belongs to the search.
  if (SteadyMs() >= CzasOstatniegoZnaku + 200) AktywujWiersz(GrDane->GetSelRow(), ctrlEnter);
}

void TFmTRVWykazZwykly::GrDaneNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow,
                                         int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled) {
  TMCustomGrid* siatka = SiatkaZdarzenia(Sender, GrDane);
  // The grid's own handling is replaced as a whole. Enter does nothing here because
  // EnterWKontrolce deals with it; other moves go through DefaultNavigation.
  Handled = true;
  if (Nav == mgnReturn) return;
  // Read before DefaultNavigation, so that PoNawigacji can compare the old column and scroll
  // position with the new ones.
  const int staraKol = siatka->GetSelCol();
  const int staraLewa = siatka->GetLeftCol();
  siatka->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  // If the move has taken the active control away from this grid, the follow-up steps are left
  // out.
  if (GetAktywnaKontrolka() != siatka) return;
  const int ostatnia = std::max(0, siatka->GetCols() - 1);
  // Holds column numbers to 0..ostatnia: with five columns -1 becomes 0 and 7 becomes 4, and a
  // grid without columns gives 0.
  auto kol = [ostatnia](int k) { return std::clamp(k, 0, ostatnia); };
  PoNawigacji(siatka, Nav, kol(ACol), kol(ALeftCol), kol(staraKol), kol(staraLewa));
  PoZmianieWiersza(siatka);
}

// A second click on the sorted column turns the order round; another column starts ascending. The
// click on the header and Ctrl with a digit both come here.
void TFmTRVWykazZwykly::SortujWgKolumny(TMSection* kolumna) {
  KasujWyszukiwanie(true);
  const AnsiString stare = Trim(Lista->Sortowanie);
  const bool staraKolejnosc = Lista->Rosnaco;
  const AnsiString nazwa = Trim(kolumna->GetName());
  if (nazwa.empty()) return;
  if (TeSameNazwy(nazwa, stare)) {
    Lista->UstawRosnaco(!Lista->Rosnaco);
  } else {
    Lista->UstawSortowanie(nazwa);
    // The list may not accept the column, so the name is read back before the order is touched. If
    // nothing changed in the end, no refresh runs.
    if (TeSameNazwy(Lista->Sortowanie, nazwa)) Lista->UstawRosnaco(true);
  }
  if (!TeSameNazwy(stare, Lista->Sortowanie) || staraKolejnosc != Lista->Rosnaco) Odswiez(false);
}

void TFmTRVWykazZwykly::HeaderSectionClick(TMMaster*, TMSection* kolumna, TMouseButton Button, TShiftState) {
  if (Button != mbLeft || !kolumna) return;
  SortujWgKolumny(kolumna);
}

// Ctrl with a digit sorts by the visible column of that number, 0 being the tenth. In mode 5 the
// keypad's plus and minus mark and unmark the current row, with Shift they act on all rows, and
// the asterisk inverts the marks.
void TFmTRVWykazZwykly::GrDaneKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  const bool ctrl = Shift.Contains(ssCtrl);
  const bool alt = Shift.Contains(ssAlt);
  const bool shift = Shift.Contains(ssShift);
  if (ctrl && !shift && !alt && Key >= '0' && Key <= '9') {
    const int numer = Key == '0' ? 10 : Key - '0';
    Key = 0;
    if (numer <= Header->GetActiveSectionCount()) {
      TMSection* k = Header->GetActiveSections(numer - 1);
      if (k->GetAllowClick()) SortujWgKolumny(k);
    }
    return;
  }
  if (Tryb != 5 || !CzyZaznaczanie()) return;
  const bool plusMinus = (Key == VK_ADD || Key == VK_SUBTRACT) && !ctrl && !alt;
  const bool gwiazdka = Key == VK_MULTIPLY && !ctrl && !alt && !shift;
  if (!plusMinus && !gwiazdka) return;
  const bool plus = Key == VK_ADD;
  Key = 0;
  const int wiersz = GrDane->GetSelRow();
  // Marking acts on the list's current row, so the key counts only when the grid's selected row is
  // that same row.
  const bool naBiezacym = wiersz >= 0 && wiersz == Lista->GetIndeks();
  auto wDol = [this, wiersz] {
    if (wiersz + 1 < GrDane->GetRows()) GrDane->SetSelRow(wiersz + 1);
  };
  // With a single mark allowed, plus moves the mark to this row and the asterisk does nothing.
  // Minus clears the mark if this row holds it, or wherever it is when Shift is down.
  if (CzyZaznaczanieJednego()) {
    if (gwiazdka) return;
    if (plus)
      ZaznaczTylkoBiezacy();
    else if ((naBiezacym && CzyBiezacyZaznaczony()) || shift)
      OdznaczWszystkie();
    if (!shift) wDol();
    return;
  }
  if (gwiazdka) {
    OdwrocZaznaczenie();
    return;
  }
  if (shift) {
    if (plus)
      ZaznaczWszystkie();
    else
      OdznaczWszystkie();
    return;
  }
  int k1, k2;
  // Marks are kept by key, so a row that yields none cannot be marked; k1 and k2 serve only this
  // test.
  if (!naBiezacym || !Lista->GetKlucz(k1, k2)) return;
  try {
    ZaznaczBiezacy(plus);
    OdswiezWiersz(wiersz);
    // Stepping down after the mark lets a held key mark a whole stretch of rows.
    wDol();
  } catch (...) {
    // The mark may already have changed when the step down fails, so the buttons are brought up to
    // date before the error goes on.
    PoZmianieZaznaczenia(false);
    throw;
  }
  PoZmianieZaznaczenia(false);
}

void TFmTRVWykazZwykly::GrDaneCanProcessKeyDown(TMCustomGrid*, bool& AResult, WORD AKey, TShiftState) {
  // A space belongs to the search once it has a text.
  if (AKey == VK_SPACE && !Trim(TekstWyszukiwania).empty()) AResult = false;
}

void TFmTRVWykazZwykly::GrDaneGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit) {
  AllowEdit = false;
  EditStyle = mesStatic;
  // The mark's check box stands in the first column in mode 5; no cell can be edited as text.
  if (Tryb == 5 && ACol == 0 && ARow >= 0 && ARow < GrDane->GetRows()) EditStyle = mesLeftCheck;
}

void TFmTRVWykazZwykly::GrDaneGetCheckState(TMCustomGrid*, int, int, bool& Checked, bool& Enabled) {
  // The answer concerns the query's current row, not the row passed in, so it depends on the query
  // standing on the row being drawn.
  Checked = CzyBiezacyZaznaczony();
  Enabled = CzyZaznaczanie();
}

void TFmTRVWykazZwykly::GrDaneButtonClick(TMCustomGrid*, int, int ARow, bool& Down) {
  if (Tryb != 5 || !CzyZaznaczanie()) return;
  if (CzyZaznaczanieJednego()) {
    if (Down)
      ZaznaczTylkoBiezacy();
    else
      OdznaczWszystkie();
    return;
  }
  // The box works like the plus and minus keys, but without the step down: mark, redraw one row,
  // then update the buttons.
  ZaznaczBiezacy(Down);
  OdswiezWiersz(ARow);
  PoZmianieZaznaczenia(false);
}

void TFmTRVWykazZwykly::GrDaneGetColors(TMCustomGrid*, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                                        bool Highlighted) {
  // In mode 5 rows without a mark are greyed, in a lighter grey on the selected row. KoloryKomorki
  // comes last and can still change both colours.
  if (Tryb == 5 && !CzyBiezacyZaznaczony()) FGColor = Highlighted ? RGB(192, 192, 192) : clGrayText;
  KoloryKomorki(ACol, ARow, BGColor, FGColor, Highlighted);
}

void TFmTRVWykazZwykly::GrDaneGetImages(TMCustomGrid*, int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask,
                                        bool Highlighted) {
  // The pictures come from the list's current element, which does not exist for a row outside the
  // list.
  if (ARow < 0 || ARow >= Lista->GetIlosc()) return;
  GetIkony(Pic, Mask);
  GetIkony2(StatPic, StatMask, Highlighted);
}

void TFmTRVWykazZwykly::GrDaneCellClick(TMCustomGrid*, int, int ARow, int X, int Y, TMouseButton Button,
                                        TShiftState Shift) {
  if (Button == mbLeft && Shift.Contains(ssDouble))
    AktywujWiersz(ARow, Shift.Contains(ssCtrl));
  else if (Button == mbRight)
    PokazMenu(ARow, X, Y);
}

// ---------------------------------------------------------------- commands

bool TFmTRVWykazZwykly::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (!przycisk->HasName("Kolumny"))
    return TFmTRVWykazElementow::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
  if (!dozwolony) return false;
  KasujWyszukiwanie(false);
  TMSections* kolumny = Header->GetSections();
  bool zmiana;
  // Held for the whole dialog and released on both paths, and before the refresh, which reads the
  // columns again.
  kolumny->BeginUpdate();
  try {
    // A fresh window of the same kind still has the designed columns.
    std::unique_ptr<TFmTRVWykazElementow> wzor(Lista->UtworzWykaz(Tryb));
    // If the list creates a window of another kind there is no designed layout to offer, and the
    // dialog gets a null in its place. The fresh window is destroyed when the block ends.
    auto* zwykly = dynamic_cast<TFmTRVWykazZwykly*>(wzor.get());
    zmiana = KonfigurujKolumnyWykazu(kolumny, zwykly ? zwykly->Header->GetSections() : nullptr, "", nullptr,
                                      nullptr);
  } catch (...) {
    kolumny->EndUpdate();
    throw;
  }
  kolumny->EndUpdate();
  // The refresh comes only after a real change; PoZmianieKolumn decides whether it goes back to
  // the current row.
  if (zmiana) Odswiez(PoZmianieKolumn());
  return true;
}

// ---------------------------------------------------------------- marks

void TFmTRVWykazZwykly::ZaznaczWszystkie() {
  // The base changes the set of marks; binding the grid again then repaints all the rows, since
  // any of them may look different now. The other commands that touch many marks do the same.
  TFmTRVWykazElementow::ZaznaczWszystkie();
  DaneDoKontrolki(GrDane);
}

void TFmTRVWykazZwykly::OdznaczWszystkie() {
  TFmTRVWykazElementow::OdznaczWszystkie();
  DaneDoKontrolki(GrDane);
}

void TFmTRVWykazZwykly::OdwrocZaznaczenie() {
  TFmTRVWykazElementow::OdwrocZaznaczenie();
  DaneDoKontrolki(GrDane);
}

void TFmTRVWykazZwykly::ZaznaczTylkoBiezacy() {
  TFmTRVWykazElementow::ZaznaczTylkoBiezacy();
  DaneDoKontrolki(GrDane);
}

void TFmTRVWykazZwykly::PoZmianieZaznaczenia(bool odswiezSiatke) {
  TFmTRVWykazElementow::PoZmianieZaznaczenia(odswiezSiatke);
  // The time is read by GrDaneKeyPress, which ignores characters that arrive shortly after a mark.
  CzasZmianyZaznaczenia = SteadyMs();
  if (odswiezSiatke) DaneDoKontrolki(GrDane);
}

// ---------------------------------------------------------------- printing

bool TFmTRVWykazZwykly::KolumnaWydruku(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ,
                                       std::uint8_t& wyrownanie, std::uint8_t) {
  tytul = kolumna->GetTitle();
  // Type 0 is printed as the field's display text by WartoscKolumnyWydruku; a typed number or date
  // needs another value here.
  typ = 0;
  wyrownanie = static_cast<std::uint8_t>(kolumna->GetAlignment());
  return true;
}

bool TFmTRVWykazZwykly::KolumnaPodsumowania(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ,
                                            std::uint8_t& wyrownanie, std::uint8_t) {
  tytul = kolumna->GetTitle();
  typ = 0;
  wyrownanie = static_cast<std::uint8_t>(kolumna->GetAlignment());
  // False means the column has no summary, although the title, type and alignment are filled in.
  return false;
}

// Works in two passes. The first registers the values of all printable columns, hidden ones too,
// and adds up the widths of the visible ones; the second builds the printed columns from the
// visible ones. The second pass looks values up by name, so both must form the summary's name in
// the same way.
void TFmTRVWykazZwykly::DefiniujKolumnyWydruku(TTRVListaDanychKolumnyTabeli* dane, TTRVListaKolumnTabeli* kolumny,
                                               std::uint8_t cel) {
  TMSections* sekcje = Header->GetSections();
  const AnsiString podsumowanie = "_Podsumowanie";
  int suma = 0;
  for (int i = 0; i < sekcje->GetCount(); ++i) {
    TMSection* k = sekcje->GetSections(i);
    AnsiString tytul;
    std::uint8_t typ = 0, wyrownanie = 0;
    if (!KolumnaWydruku(k, tytul, typ, wyrownanie, cel)) continue;
    dane->Dodaj(k->GetName(), tytul, typ, wyrownanie, nullptr);
    if (k->GetActive()) suma += k->GetSize();
    if (KolumnaPodsumowania(k, tytul, typ, wyrownanie, cel))
      dane->Dodaj(Trim(k->GetName()) + podsumowanie, tytul, typ, wyrownanie, nullptr);
  }
  // Keeps the division below from dividing by zero when no printable column is visible.
  suma = std::max(suma, 1);
  for (int i = 0; i < sekcje->GetCount(); ++i) {
    TMSection* k = sekcje->GetSections(i);
    AnsiString tytul;
    std::uint8_t typ = 0, wyrownanie = 0;
    if (!k->GetActive() || !KolumnaWydruku(k, tytul, typ, wyrownanie, cel)) continue;
    TTRVKolumnaTabeli* kolumna = kolumny->GetKolumne(kolumny->DodajKolumne(tytul));
    kolumna->DodajZListy(k->GetName(), dane);
    // Widths are whole percentages rounded down: columns of 50, 100 and 150 give 16, 33 and 50.
    kolumna->UstawSzerokosc(k->GetSize() * 100 / suma);
    if (KolumnaPodsumowania(k, tytul, typ, wyrownanie, cel))
      kolumna->UstawSumeZListy(Trim(k->GetName()) + podsumowanie, dane);
  }
}

void TFmTRVWykazZwykly::PowiazKolumneWydruku(TTRVDaneKolumnyTabeli* dane) {
  // The field is looked up once before the output and not for each row. Where there is no such
  // field, WartoscKolumnyWydruku leaves its outputs untouched.
  dane->Pole = Lista->Query->FindField(dane->GetNazwa());
}

void TFmTRVWykazZwykly::WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst, int& calkowita,
                                              long double& liczba, TDateTime& data) {
  auto* pole = static_cast<TMField*>(dane->Pole);
  if (!pole) return;
  // Only the output that suits the type is filled: 1 and 2 the integer, 3 and 4 the number, 5 to 7
  // the date, and the rest the text.
  switch (dane->Typ) {
    case 1:
    case 2:
      calkowita = pole->GetAsInteger();
      break;
    case 3:
    case 4:
      liczba = pole->GetAsExtended();
      break;
    case 5:
    case 6:
    case 7:
      data = pole->GetAsDateTime();
      break;
    default:
      tekst = pole->GetDisplayText();
  }
}

void TFmTRVWykazZwykly::PrzedWydrukiem() {
  // Printing walks through the rows of the query, so the grid is detached first and does not
  // follow. PoWydruku mirrors the order and binds the grid again after the base has finished.
  GrDane->SetDataSet(nullptr);
  TFmTRVWykazElementow::PrzedWydrukiem();
}

void TFmTRVWykazZwykly::PoWydruku() {
  TFmTRVWykazElementow::PoWydruku();
  GrDane->SetDataSet(Lista->Query);
}
