/*
 * Compares goods across shops: the goods list stands at the left, and at the right a second grid
 * has one column per shop, or one per value of a chosen shop parameter. Odswiez rebuilds the
 * columns and empties Bufor and both queues; from then on a timer collects answers and orders the
 * values for the rows around the visible ones. The requests travel through QReq to a worker
 * thread, which runs them and returns the same objects through QRsp; Bufor is filled and read by
 * the window's methods, not by the worker's loop. A busy guard keeps the worker's query and the
 * window's refresh apart. The two grids share one set of rows, so each change of row, scroll
 * position or marking in one is carried to the other. The worker starts at the first show and must
 * have ended before the members it uses are freed.
 */
#include "goods/windows/Ftrvwyps.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvfikp.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwykb.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7files/Mqueue.h"
#include "qx7files/Mthread.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Owners of the window's busy guard.
constexpr int WlascicielOkna = 0;
constexpr int WlascicielWatku = 1001;

const char* const WartoscTypuDanych = "TypDanychDlaSklepow";

// Polish has three forms after a number. The last digit 2 to 4 takes "sklepy" except in the teens
// of each hundred: 3 and 22 give "sklepy", while 12 and 112 (112 % 100 = 12) give "sklepów". 1
// alone is "sklep", so 21 falls through to "sklepów", as does 0.
AnsiString LiczbaSklepow(int n) {
  const int j = n % 10, d = n % 100;
  if (n == 1) return "1 sklep";
  if (d >= 10 && d <= 19) return IntToStr(n) + " sklepów";
  if (j >= 2 && j <= 4) return IntToStr(n) + " sklepy";
  return IntToStr(n) + " sklepów";
}

}  // namespace

// ---------------------------------------------------------------- offered kinds

void TTRVPGSTypyDanych::Wypelnij(bool zakupBrutto, bool sprzedazBrutto) {
  // The position in this list is what CbPole shows and what the settings store, so the order
  // matters. With zakupBrutto false and sprzedazBrutto true the list is 0, 1, 2, 3, 5, 6, 8, 10,
  // 12, PGSStanMag; with both flags turned round, 5 becomes 4 and the four sale kinds become 7, 9,
  // 11, 13.
  Typy.Clear();
  for (int t : {0, 1, 2, 3}) Typy.Add(t);
  Typy.Add(zakupBrutto ? 4 : 5);
  for (int t : {6, 8, 10, 12}) Typy.Add(sprzedazBrutto ? t : t + 1);
  Typy.Add(PGSStanMag);
}

// A position outside the list, the -1 of an empty one included, gives kind 6 instead of failing,
// whereas GetNazwe gives an empty text for it.
std::uint8_t TTRVPGSTypyDanych::GetTyp(int i) const {
  return i < 0 || i >= GetIlosc() ? 6 : static_cast<std::uint8_t>(Typy.GetValues(i));
}

AnsiString TTRVPGSTypyDanych::GetNazwe(int i) const {
  return i < 0 || i >= GetIlosc() ? AnsiString() : NazwaTypuDanych(GetTyp(i));
}

// The index is clamped again at each reading, because Wypelnij may have changed the length since
// it was set. The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs
// bounds in order; the caller then gets -1 while Indeks itself stays 0.
int TTRVPGSTypyDanych::GetIndeks() {
  Indeks = std::clamp(Indeks, 0, std::max(0, GetIlosc() - 1));
  return GetIlosc() == 0 ? -1 : Indeks;
}

// Clamps against the list as it is now: before Wypelnij has run, any index becomes 0. The list
// must therefore be filled before a stored index is set.
void TTRVPGSTypyDanych::UstawIndeks(int i) {
  Indeks = std::clamp(i, 0, std::max(0, GetIlosc() - 1));
}

// ---------------------------------------------------------------- window

TFmTRVWykazTowPorownanieGrupSklepow::TFmTRVWykazTowPorownanieGrupSklepow(TComponent* owner, std::uint8_t tryb,
                                                                         TDmTRVListaTowarow* lista)
    : TFmTRVWykazTowarow(owner, tryb, lista) {
  SetName("FmTRVWykazTowPorownanieGrupSklepow");
  GetConstraints()->SetMinWidth(1000);
  SetWidth(1111);
  SetHeight(526);
  OnDestroy = [this](TObject* s) { FormDestroy(s); };

  // PrzyciskStatusu recognises these buttons by name, and the labels made below repeat their keys
  // (F11, Alt+G, F12), so a changed name or key has to be changed in those places too.
  const TTRVPrzyciskWykazu ukryte[] = {{"FiltrParametrySklepow", "FiltrParametrySklepow", VK_F11, {}, true},
                                       {"GrupowanieSklepow", "GrupowanieSklepow", 'G', {ssAlt}, true},
                                       {"FiltrPole", "FiltrPole", VK_F12, {}, true}};
  DodajPrzyciskiWykazu(StatBar->GetButtons(), ukryte);

  // Only the name and the code at first; no kitchen printer nor till
  // visibility here, the lots' handling last.
  if (TMSection* s = Header->FindSection("Skrot")) s->SetActive(false);
  for (const char* zbedna : {"NrDrukarki", "UkrycNaKasie"})
    if (TMSection* s = Header->FindSection(zbedna)) Header->GetSections()->Delete(s->GetIndex());
  DodajKolumneWykazu(Header, {"ObslugaPartii", "Partie", 55, maCenter, false});

  const TTRVKontrolkiFiltrow filtry(this, PanFiltry), asortyment(this, PanAsortyment);
  const TAnchors lewoGoraPrawo{akLeft, akTop, akRight}, goraPrawo{akTop, akRight};
  const int prawa = PanFiltry->GetClientWidth() - 4;

  // Among the filters: the grouping right of the till visibility, the shop
  // filter right of the article (shortened for it by PanWszystkoResize).
  filtry.Etykieta("LblGrupowanie1", "Alt+G", 820, 5, true);
  filtry.Etykieta("LblGrupowanie2", "Grupować po:", 862, 5);
  CbGrupowanie = filtry.Lista("CbGrupowanie", 946, 2, prawa - 946);
  CbGrupowanie->SetAnchors(lewoGoraPrawo);
  filtry.Etykieta("LblFiltrParametrySklepow1", "F11", 592, 31, true);
  filtry.Etykieta("LblFiltrParametrySklepow2", "Sklepy:", 618, 31);
  EdFiltrParametrySklepow = filtry.PoleOpisu("EdFiltrParametrySklepow", 664, 28, prawa - 22 - 664);
  EdFiltrParametrySklepow->SetColor(clBtnFace);
  EdFiltrParametrySklepow->SetAnchors(lewoGoraPrawo);
  SbFiltrParametrySklepow =
      filtry.Przycisk("SbFiltrParametrySklepow", "...", "Wybór parametrów sklepów", prawa - 21, 28, 21, 21);
  SbFiltrParametrySklepow->SetAnchors(goraPrawo);
  SbFiltrParametrySklepow->OnClick = [this](TObject* s) { SbFiltrParametrySklepowClick(s); };

  // The data kind at the right end of the assortment row.
  const int prawaAs = PanAsortyment->GetClientWidth() - 4;
  CbPole = asortyment.Lista("CbPole", prawaAs - 234, 2, 234);
  CbPole->SetAnchors(goraPrawo);
  LblPole2 = asortyment.Etykieta("LblPole2", "Typ danych:", 0, 5);
  // The labels are placed from right to left, each from the measured width of its own text, so
  // LblPole1 ends up as the left edge of the whole group. GetPrawaKrawedzFiltrow relies on that.
  LblPole2->SetLeft(CbPole->GetLeft() - 6 - LblPole2->GetWidth());
  LblPole2->SetAnchors(goraPrawo);
  LblPole1 = asortyment.Etykieta("LblPole1", "F12", 0, 5, true);
  LblPole1->SetLeft(LblPole2->GetLeft() - 6 - LblPole1->GetWidth());
  LblPole1->SetAnchors(goraPrawo);

  GrDane->SetMode(mgmNormal);
  GrDane->SetScrollBars(ssHorizontal);

  // The goods grid at the left, the shops' grid at the right.
  PanDane->SetAlign(alNone);
  PanDane->SetBounds(Splitter->GetLeft() + Splitter->GetWidth(), 0, 550, PanWszystko->GetHeight());
  PanDane->SetAlign(alLeft);
  SplitTowary = new TSplitter(this);
  SplitTowary->SetName("SplitTowary");
  SplitTowary->SetAlign(alLeft);
  SplitTowary->SetParent(PanWszystko);
  SplitTowary->SetBounds(PanDane->GetLeft() + PanDane->GetWidth(), 0, 5, PanWszystko->GetHeight());
  SplitTowary->SetMinSize(200);
  SplitTowary->SetResizeControl(PanDane);
  PanSklepy = new TPanel(this);
  PanSklepy->SetName("PanSklepy");
  PanSklepy->SetParent(PanWszystko);
  PanSklepy->SetCaption("");
  PanSklepy->SetBevelOuter(bvNone);
  PanSklepy->SetBounds(SplitTowary->GetLeft() + 5, 0, 300, PanWszystko->GetHeight());
  PanSklepy->SetAlign(alClient);

  HdSklepy = new TMHeader(this);
  HdSklepy->SetName("HdSklepy");
  HdSklepy->SetParent(PanSklepy);
  HdSklepy->SetAlign(alTop);
  HdSklepy->SetHeight(20);
  HdSklepy->SetFloatingTitles(true);
  HdSklepy->SetLastSectionAdjust(false);
  // A placeholder column, so that the header is not empty before the first refresh. No column of
  // Odswiez bears its name, so the first refresh replaces it.
  TMSection* testowa = HdSklepy->GetSections()->Add();
  testowa->SetName("KolumnaTestowa");
  testowa->SetTitle("Kolumna testowa");
  testowa->SetSize(200);
  testowa->SetAllowClick(false);

  // A disabled one-row grid over the shops' columns, as high as the goods grid's search row so
  // that the rows of both grids below start level. It shares HdSklepy with GrSklepy and so follows
  // the same column widths.
  GrZnajdzSklepy = new TMTextGrid(this);
  GrZnajdzSklepy->SetName("GrZnajdzSklepy");
  GrZnajdzSklepy->SetParent(PanSklepy);
  GrZnajdzSklepy->SetTop(HdSklepy->GetTop() + HdSklepy->GetHeight());
  GrZnajdzSklepy->SetAlign(alTop);
  GrZnajdzSklepy->SetHeader(HdSklepy);
  GrZnajdzSklepy->SetMode(mgmStatic);
  GrZnajdzSklepy->SetStyle(mgsRowSelect);
  GrZnajdzSklepy->SetRows(1);
  GrZnajdzSklepy->SetEnabled(false);
  GrZnajdzSklepy->SetTabStop(false);
  GrZnajdzSklepy->SetScrollBars(ssNone);
  GrZnajdzSklepy->SetParentColor(true);
  GrZnajdzSklepy->SetHeight(GrZnajdz->GetHeight());
  GrZnajdzSklepy->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) {
    GrZnajdzSklepyGetText(s, c, r, t);
  };
  GrZnajdzSklepy->OnGetAlignment = [this](TMCustomGrid* s, int c, int r, TMAlignment& a) {
    GrZnajdzSklepyGetAlignment(s, c, r, a);
  };
  GrZnajdzSklepy->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool h) {
    GrZnajdzSklepyGetColors(s, c, r, bg, fg, h);
  };

  GrSklepy = new TMTextGrid(this);
  GrSklepy->SetName("GrSklepy");
  GrSklepy->SetParent(PanSklepy);
  GrSklepy->SetAlign(alClient);
  GrSklepy->SetHeader(HdSklepy);
  GrSklepy->SetStyle(mgsRowSelect);
  GrSklepy->SetReadOnly(true);
  GrSklepy->SetAlwaysWantChars(true);
  GrSklepy->SetHideSelection(false);
  GrSklepy->SetTabStop(true);
  GrSklepy->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrSklepyGetText(s, c, r, t); };
  GrSklepy->OnGetAlignment = [this](TMCustomGrid* s, int c, int r, TMAlignment& a) {
    GrSklepyGetAlignment(s, c, r, a);
  };
  GrSklepy->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool h) {
    GrSklepyGetColors(s, c, r, bg, fg, h);
  };
  GrSklepy->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrSklepyKeyDown(s, k, sh); };
  // From here on most events go to the goods grid's own handlers, which get the grid as their
  // sender. PoZmianieWiersza and PoNawigacji tell the two grids apart by it.
  GrSklepy->OnExit = [this](TObject* s) { GrDaneExit(s); };
  GrSklepy->OnKeyPress = [this](TObject* s, char32_t& k) { GrDaneKeyPress(s, k); };
  GrSklepy->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                  bool& h) { GrDaneNavigation(s, n, c, r, l, t, e, h); };
  GrSklepy->OnTopLeftChanged = [this](TObject* s) { GrDaneTopLeftChanged(s); };
  GrSklepy->OnSelectCell = [this](TObject* s) { GrDaneSelectCell(s); };
  GrSklepy->OnCellClick = [this](TMCustomGrid* s, int c, int r, int x, int y, TMouseButton b, TShiftState sh) {
    GrDaneCellClick(s, c, r, x, y, b, sh);
  };
  GrSklepy->OnCanProcessKeyDown = [this](TMCustomGrid* s, bool& w, WORD k, TShiftState sh) {
    GrDaneCanProcessKeyDown(s, w, k, sh);
  };
  PanWszystko->OnResize = [this](TObject* s) { PanWszystkoResize(s); };

  // The thread is only prepared here; DoShow starts it. Both queues hold plain pointers to
  // requests, and OnDeleteData is what frees the ones dropped by ClearAll.
  ThrSklepy = new TMThread(this);
  ThrSklepy->OnProcedure = [this](TObject* s) { ThrSklepyProcedure(s); };
  QReq = new TMQueue(this);
  QReq->OnDeleteData = [this](TObject* s, void* d) { QueueDeleteData(s, d); };
  QRsp = new TMQueue(this);
  QRsp->OnDeleteData = [this](TObject* s, void* d) { QueueDeleteData(s, d); };
  TimerSklepy = new TTimer(this);
  TimerSklepy->SetEnabled(false);
  TimerSklepy->SetInterval(300);
  TimerSklepy->OnTimer = [this](TObject* s) { TimerSklepyTimer(s); };

  Bufor = new TTRVPGSBufor;
  TypyDanych = new TTRVPGSTypyDanych;
  // Neither the shop list nor the filter is given an owner, so the destructor has to free both.
  // The order by NrSklepu is also the order of the columns when the shops are not grouped.
  Sklepy = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, GetWykazy());
  Sklepy->UstawRodzaj(5);
  Sklepy->FiltrAktywni = 0;
  Sklepy->UstawSortowanie("NrSklepu");
  Sklepy->UstawRosnaco(true);
  FiltrSklepow = new TFmTRVFiltrKthParam(nullptr, GetWykazy(), 0);
  // Six indexes describe the columns, and Odswiez fills them together. Without grouping
  // SklepyKolumn gives the shop of a column and NumerSklepu its number; with grouping
  // WartosciKolumn gives the value of a column, KolumnaWartosci the column of a value and
  // SklepyWartosci its count of shops. KolumnaSklepu leads from a shop to its column in both
  // cases, and with grouping several shops may share one.
  KolumnaSklepu = new TVelIntegerIndex(100);
  SklepyKolumn = new TVelListOfIntegers(100);
  NumerSklepu = new TVelIntegerIndex(100);
  WartosciKolumn = new TVelListOfIntegers(100);
  KolumnaWartosci = new TVelIntegerIndex(100);
  SklepyWartosci = new TVelIntegerIndex(100);
  UstawDrzewko();
}

TFmTRVWykazTowPorownanieGrupSklepow::~TFmTRVWykazTowPorownanieGrupSklepow() {
  // The worker uses the window's members: it ends before they go.
  BeforeDestruction();
  ZatrzymajSklepy();
  // The panel outlives this destructor's body, as the base class and the owner free it later.
  // Without its handler cleared, a late resize would call into a half-destroyed window.
  PanWszystko->OnResize = nullptr;
  delete Bufor;
  Bufor = nullptr;
  delete TypyDanych;
  TypyDanych = nullptr;
  FreeDataModule(Sklepy);
  Sklepy = nullptr;
  delete FiltrSklepow;
  FiltrSklepow = nullptr;
  delete KolumnaSklepu;
  delete SklepyKolumn;
  delete NumerSklepu;
  delete WartosciKolumn;
  delete KolumnaWartosci;
  delete SklepyWartosci;
  KolumnaSklepu = NumerSklepu = KolumnaWartosci = SklepyWartosci = nullptr;
  SklepyKolumn = WartosciKolumn = nullptr;
}

// ---------------------------------------------------------------- the framework's slots

void TFmTRVWykazTowPorownanieGrupSklepow::CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod) {
  TFmTRVWykazTowarow::CzyOpuscicSiatke(pozwol, siatka, naprzod);
  // Overrides whatever the base decided for the shops' grid. The step back to the goods grid is
  // made in PoNawigacji instead.
  if (siatka == GrSklepy) pozwol = false;
}

void TFmTRVWykazTowPorownanieGrupSklepow::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == CbGrupowanie) {
    // Item 0 of the list is "<bez grupowania>", so item n stands for parametry[n - 1]: item 3 is
    // parametry[2]. Item 0, no selection and an index past the end all give -1, which means no
    // grouping.
    const int i = CbGrupowanie->GetItemIndex() - 1;
    const auto& parametry = FiltrSklepow->Parametry;
    const int wybrany = i >= 0 && i < static_cast<int>(parametry.size()) ? parametry[i].Id : -1;
    if (wybrany == ParametrGrupowania) {
      PrzywrocFokus();
    } else {
      ParametrGrupowania = wybrany;
      Odswiez(true);
    }
  } else if (kontrolka == CbPole) {
    PrzywrocFokus();
    // The index is read back after setting, so a choice that the clamping turns into the old one
    // counts as unchanged and costs no refresh.
    const int stary = TypyDanych->GetIndeks();
    TypyDanych->UstawIndeks(CbPole->GetItemIndex());
    if (TypyDanych->GetIndeks() == stary)
      PrzywrocFokus();
    else
      Odswiez(false);
  }
  TFmTRVWykazTowarow::KontrolkaDoDanych(kontrolka);
}

void TFmTRVWykazTowPorownanieGrupSklepow::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej,
                                                          bool ctrlEnter) {
  // Enter in the shops' grid is passed on as Enter in the goods grid, since both show the same
  // row.
  TFmTRVWykazTowarow::EnterWKontrolce(kontrolka == GrSklepy ? GrDane : kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVWykazTowPorownanieGrupSklepow::DaneDoKontrolki(TControl* kontrolka) {
  // The null test comes first in each branch: a null kontrolka would otherwise equal a member that
  // is null itself, and the branch would use it.
  if (kontrolka && kontrolka == GrSklepy) {
    GrSklepy->SetStyle(Tryb == 3 || Tryb == 4 ? mgsMultiRowSelect : mgsRowSelect);
    GrSklepy->Invalidate();
  } else if (kontrolka && kontrolka == GrZnajdzSklepy) {
    GrZnajdzSklepy->SetVisible(KolumnaWyszukiwania >= 0 || !CzyWyszukiwarkaWidoczna());
    GrZnajdzSklepy->InvalidateRowEx(0);
  } else if (kontrolka && kontrolka == EdFiltrParametrySklepow) {
    bool zawezony = false;
    EdFiltrParametrySklepow->SetText(FiltrSklepow->OpisFiltru(zawezony));
    EdFiltrParametrySklepow->GetFont()->SetColor(zawezony ? clRed : clBlack);
  } else if (kontrolka && kontrolka == CbGrupowanie) {
    CbGrupowanie->SetTabStop(false);
    const auto& parametry = FiltrSklepow->Parametry;
    TStrings* pozycje = CbGrupowanie->GetItems();
    if (pozycje->GetCount() != static_cast<int>(parametry.size()) + 1) {
      pozycje->Clear();
      pozycje->Add("<bez grupowania>");
      for (const TTRVParametrKth& p : parametry) pozycje->Add(Trim(p.Nazwa));
    }
    int wybrana = 0;
    for (int i = 0; i < static_cast<int>(parametry.size()); ++i)
      if (parametry[i].Id == ParametrGrupowania) wybrana = i + 1;
    // The parameter grouped by is no longer among those of the filter, so the grouping is dropped
    // here and the selection shows "<bez grupowania>".
    if (wybrana == 0) ParametrGrupowania = -1;
    CbGrupowanie->SetItemIndex(wybrana);
  } else if (kontrolka && kontrolka == CbPole) {
    CbPole->SetTabStop(false);
    CbPole->SetItemIndex(TypyDanych->GetIndeks());
  }
  TFmTRVWykazTowarow::DaneDoKontrolki(kontrolka);
}

bool TFmTRVWykazTowPorownanieGrupSklepow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                          bool dozwolony) {
  if (przycisk->HasName("FiltrParametrySklepow")) {
    if (!dozwolony) return false;
    KliknijPrzycisk(SbFiltrParametrySklepow);
    return true;
  }
  if (przycisk->HasName("GrupowanieSklepow")) {
    if (!CzyAktywny()) return false;
    return RozwinListe(CbGrupowanie);
  }
  if (przycisk->HasName("FiltrPole")) {
    if (!dozwolony) return false;
    return RozwinListe(CbPole);
  }
  return TFmTRVWykazTowarow::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazTowPorownanieGrupSklepow::KasujWyszukiwanie(bool wszystko) {
  // Whether there was a search text has to be noted before the base clears it; afterwards the test
  // would always say no.
  const bool byl = !TekstWyszukiwania.empty();
  TFmTRVWykazTowarow::KasujWyszukiwanie(wszystko);
  if (byl && GrZnajdzSklepy && GrZnajdzSklepy->HandleAllocated()) GrZnajdzSklepy->Invalidate();
}

void TFmTRVWykazTowPorownanieGrupSklepow::WczytajUstawieniaDod(AnsiString klucz) {
  TFmTRVWykazTowarow::WczytajUstawieniaDod(klucz);
  AnsiString nazwa;
  GetNazweWykazu(nazwa);
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  if (!rejestr.OpenKeyReadOnly("\\" + TFmTRVWDBase::KluczUstawien("Wykazy\\" + nazwa))) return;
  int v = 0;
  // A missing value or one of another type leaves the index as it was. A number too large for the
  // present list is brought to the last position by UstawIndeks.
  if (rejestr.GetDataType(WartoscTypuDanych) == TRegDataType::rdInteger &&
      rejestr.TryReadInteger(WartoscTypuDanych, v))
    TypyDanych->UstawIndeks(v);
}

void TFmTRVWykazTowPorownanieGrupSklepow::ZapiszUstawieniaDod(AnsiString klucz) {
  TFmTRVWykazTowarow::ZapiszUstawieniaDod(klucz);
  AnsiString nazwa;
  GetNazweWykazu(nazwa);
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  if (!rejestr.OpenKey("\\" + TFmTRVWDBase::KluczUstawien("Wykazy\\" + nazwa), true)) return;
  if (rejestr.ValueExists(WartoscTypuDanych)) rejestr.DeleteValue(WartoscTypuDanych);
  // The position is stored, not the kind: with the list filled by WypelnijTypyDanych, 5 stands for
  // kind 6. A kind inserted in the middle of Wypelnij would shift what already stored numbers
  // select.
  rejestr.WriteInteger(WartoscTypuDanych, TypyDanych->GetIndeks());
}

void TFmTRVWykazTowPorownanieGrupSklepow::UstawTytul(bool pelny) {
  TFmTRVWykazTowarow::UstawTytul(pelny);
  AnsiString t = "Porównanie towarów na grupach sklepów";
  if (pelny) t += KontekstTytulu();
  SetCaption(t);
}

void TFmTRVWykazTowPorownanieGrupSklepow::PrzedZamknieciem() {
  // The worker is stopped first, so nothing runs a query while the base closes the window.
  ZatrzymajSklepy();
  TFmTRVWykazTowarow::PrzedZamknieciem();
}

bool TFmTRVWykazTowPorownanieGrupSklepow::GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2,
                                                           AnsiString& nazwa) {
  tytul1.clear();
  tytul2.clear();
  GetNazweWykazu(nazwa);
  return false;
}

// Both grids draw the marks of the same goods in their colours. The base changes the marks, and
// the shops' grid has to be repainted after it; the same holds for the next three methods.
void TFmTRVWykazTowPorownanieGrupSklepow::ZaznaczWszystkie() {
  TFmTRVWykazTowarow::ZaznaczWszystkie();
  DaneDoKontrolki(GrSklepy);
}

void TFmTRVWykazTowPorownanieGrupSklepow::OdznaczWszystkie() {
  TFmTRVWykazTowarow::OdznaczWszystkie();
  DaneDoKontrolki(GrSklepy);
}

void TFmTRVWykazTowPorownanieGrupSklepow::OdwrocZaznaczenie() {
  TFmTRVWykazTowarow::OdwrocZaznaczenie();
  DaneDoKontrolki(GrSklepy);
}

void TFmTRVWykazTowPorownanieGrupSklepow::ZaznaczTylkoBiezacy() {
  TFmTRVWykazTowarow::ZaznaczTylkoBiezacy();
  DaneDoKontrolki(GrSklepy);
}

bool TFmTRVWykazTowPorownanieGrupSklepow::CzyAktywny() {
  if (GrSklepy && GetAktywnaKontrolka() == GrSklepy) return true;
  return TFmTRVWykazTowarow::CzyAktywny();
}

void TFmTRVWykazTowPorownanieGrupSklepow::Inicjuj(bool odswiez) {
  // The kinds are filled before the base initialises the window, so that an index set from then on
  // is clamped against the full list and not to 0.
  WypelnijTypyDanych();
  TFmTRVWykazTowarow::Inicjuj(odswiez);
}

void TFmTRVWykazTowPorownanieGrupSklepow::PoZmianieZaznaczenia(bool odswiezSiatke) {
  TFmTRVWykazTowarow::PoZmianieZaznaczenia(odswiezSiatke);
  if (odswiezSiatke && GrSklepy) DaneDoKontrolki(GrSklepy);
}

void TFmTRVWykazTowPorownanieGrupSklepow::OdswiezWyszukiwarke() {
  TFmTRVWykazTowarow::OdswiezWyszukiwarke();
  if (GrZnajdzSklepy) DaneDoKontrolki(GrZnajdzSklepy);
}

// Without dokladnie it is enough that the shops' grid is the window's active control; with it the
// grid must also hold the input focus itself.
bool TFmTRVWykazTowPorownanieGrupSklepow::CzySiatkaAktywna(bool dokladnie) {
  if (TFmTRVWykazTowarow::CzySiatkaAktywna(dokladnie)) return true;
  if (!GrSklepy || GetAktywnaKontrolka() != GrSklepy) return false;
  return !dokladnie || GrSklepy->Focused();
}

void TFmTRVWykazTowPorownanieGrupSklepow::ZapamietajFokus() {
  if (GrSklepy && GetAktywnaKontrolka() == GrSklepy) KontrolkaFokusu = GrSklepy;
  TFmTRVWykazTowarow::ZapamietajFokus();
}

void TFmTRVWykazTowPorownanieGrupSklepow::OdswiezWiersz(int wiersz) {
  TFmTRVWykazTowarow::OdswiezWiersz(wiersz);
  if (GrSklepy) GrSklepy->InvalidateRowEx(wiersz);
}

int TFmTRVWykazTowPorownanieGrupSklepow::GetPrawaKrawedzFiltrow() {
  // The filters must end 10 pixels before the label furthest to the left in the data kind group.
  // While that label does not exist, the base's edge is used.
  return LblPole1 ? LblPole1->GetLeft() - 10 : TFmTRVWykazTowarow::GetPrawaKrawedzFiltrow();
}

// ---------------------------------------------------------------- refresh

void TFmTRVWykazTowPorownanieGrupSklepow::Odswiez(bool pozycjonuj) {
  // The worker holds this guard from taking a request until its answer is in QRsp, so while the
  // window has it no request is halfway. Clearing both queues below therefore removes all the old
  // ones, and no answer for the former columns can arrive later.
  Zajmij(true, WlascicielOkna);
  TimerSklepy->SetEnabled(false);
  // Runs on success and on failure alike, otherwise the guard would stay taken and the worker
  // would get no further turn. Before the first show the timer stays off, because DoShow starts it
  // together with the worker.
  auto koniec = [this] {
    Zwolnij(WlascicielOkna);
    if (!PierwszePokazanie) TimerSklepy->SetEnabled(true);
  };
  try {
    KolumnaSklepu->Clear();
    SklepyKolumn->Clear();
    NumerSklepu->Clear();
    WartosciKolumn->Clear();
    KolumnaWartosci->Clear();
    SklepyWartosci->Clear();
    // The filter and the grouping column have to be set before Sklepy is refreshed. The added
    // column is what yields the field with the value of each shop: parameter 7 is read below from
    // KPWId7.
    FiltrSklepow->PobierzIndeksFiltru(Sklepy->FiltrParametrow);
    Sklepy->KolumnyParametrow->Clear();
    if (ParametrGrupowania >= 0) Sklepy->KolumnyParametrow->Add(ParametrGrupowania);
    Sklepy->Odswiez();
    TKMQuery* q = Sklepy->Query;

    // The grouping parameter must still exist and its value column must be there.
    const TTRVParametrKth* parametr = nullptr;
    TMField* poleWartosci = nullptr;
    if (ParametrGrupowania >= 0) {
      poleWartosci = q->FindField("KPWId" + IntToStr(ParametrGrupowania));
      for (const TTRVParametrKth& p : FiltrSklepow->Parametry)
        if (p.Id == ParametrGrupowania) parametr = &p;
      if (!poleWartosci || !parametr) {
        ParametrGrupowania = -1;
        parametr = nullptr;
      }
    }
    // Both vectors run parallel to the columns: entry i is the section of column i. The names
    // carry the id of the shop or value, which lets a later refresh recognise an unchanged column.
    std::vector<AnsiString> nazwy, tytuly;
    if (!parametr) {
      for (q->First(); !q->GetEof(); q->Next()) {
        const int sklepId = Sklepy->GetId();
        // The position at which the shop is added becomes its column. If shops 12 and 15 come in
        // this order, KolumnaSklepu holds 12 -> 0 and 15 -> 1, and SklepyKolumn leads back from 0
        // and 1.
        KolumnaSklepu->Add(sklepId, SklepyKolumn->Add(sklepId));
        NumerSklepu->Add(sklepId, q->FieldByName("NrSklepu")->GetAsInteger());
        AnsiString tytul = Trim(q->FieldByName("Skrot")->GetAsString());
        if (tytul.empty()) tytul = Trim(q->FieldByName("Nazwa")->GetAsString());
        nazwy.push_back("SklepId" + IntToStr(sklepId));
        tytuly.push_back(tytul);
      }
    } else {
      // Two passes are needed, since a column is given only to a value that some shop has, and
      // this is known after counting. For values 4, 5, 6 and shops 10 with 5, 11 with 6, 12 with
      // 5, the counts are 0, 2, 1; value 5 gets column 0 and value 6 column 1, so shops 10 and 12
      // share column 0.
      for (int id : parametr->IdyWartosci) SklepyWartosci->Add(id, 0);
      std::vector<std::pair<int, int>> sklepyIWartosci;
      for (q->First(); !q->GetEof(); q->Next()) {
        // A shop without a value for the parameter, or with one the parameter does not list, gets
        // no column, and its data is then not ordered either.
        if (poleWartosci->GetIsNull()) continue;
        const int wartosc = poleWartosci->GetAsInteger();
        int ile = 0;
        if (!SklepyWartosci->Contains(wartosc, ile)) continue;
        // The count is replaced by removing the entry and adding it again with one more.
        SklepyWartosci->Remove(wartosc);
        SklepyWartosci->Add(wartosc, ile + 1);
        sklepyIWartosci.push_back({Sklepy->GetId(), wartosc});
      }
      for (std::size_t i = 0; i < parametr->IdyWartosci.size(); ++i) {
        const int id = parametr->IdyWartosci[i];
        int ile = 0;
        if (!SklepyWartosci->Contains(id, ile) || ile <= 0) continue;
        KolumnaWartosci->Add(id, WartosciKolumn->Add(id));
        nazwy.push_back("KPWId" + IntToStr(id));
        // The texts may be fewer than the ids; such a value still gets its column, with an empty
        // title.
        tytuly.push_back(Trim(i < parametr->TekstyWartosci.size() ? parametr->TekstyWartosci[i] : AnsiString()));
      }
      for (const auto& [sklepId, wartosc] : sklepyIWartosci) {
        int kol = -1;
        if (KolumnaWartosci->Contains(wartosc, kol)) KolumnaSklepu->Add(sklepId, kol);
      }
    }

    // The sections change only when the columns did; the user's widths stay.
    TMSections* sekcje = HdSklepy->GetSections();
    // Compared are the number of columns and, for each, the alignment, the name and the title. One
    // difference rebuilds them all, and each starts again 100 wide.
    bool przebuduj = sekcje->GetCount() != static_cast<int>(nazwy.size());
    for (int i = 0; !przebuduj && i < sekcje->GetCount(); ++i) {
      TMSection* s = sekcje->GetSections(i);
      przebuduj = s->GetAlignment() != maLeftTop || !s->HasName(nazwy[i]) ||
                  TxTools::Compare(s->GetTitle(), tytuly[i], false) != 0;
    }
    if (przebuduj) {
      sekcje->BeginUpdate();
      try {
        sekcje->Clear();
        for (std::size_t i = 0; i < nazwy.size(); ++i) {
          TMSection* s = sekcje->Add();
          s->SetName(nazwy[i]);
          s->SetTitle(tytuly[i]);
          s->SetMinSize(10);
          s->SetMaxSize(1000);
          s->SetSize(100);
          s->SetTitleAlignment(maCenter);
          s->SetAlignment(maLeftTop);
          s->SetAllowClick(false);
        }
      } catch (...) {
        sekcje->EndUpdate();
        throw;
      }
      sekcje->EndUpdate();
    }

    DaneDoKontrolki(GrZnajdzSklepy);
    DaneDoKontrolki(CbGrupowanie);
    QReq->ClearAll();
    QRsp->ClearAll();
    // Emptied with the queues and before the base refreshes, so no cell drawn afterwards shows a
    // value from the former list, kind or grouping.
    Bufor->Wyczysc();
    try {
      TFmTRVWykazTowarow::Odswiez(pozycjonuj);
    } catch (...) {
      // The shops' grid takes over the number of rows and the top row also when the base's refresh
      // fails; otherwise the two grids would show different goods side by side.
      OdroczonaAkcja(0);
      throw;
    }
    OdroczonaAkcja(0);
  } catch (...) {
    koniec();
    throw;
  }
  koniec();
  // Called only after the guard is released, so that the worker can begin on the new requests at
  // once instead of waiting for the next timer tick.
  ObsluzDaneSklepow(true);
}

// ---------------------------------------------------------------- rows

int TFmTRVWykazTowPorownanieGrupSklepow::IdTowaruWiersza(int wiersz) {
  TMCustomDataSet* q = Lista->Query;
  // Nothing is read while the list refreshes.
  if (wiersz < 0 || wiersz >= Lista->GetIlosc() || q->GetUpdateCount() > 0) return -1;
  int id = -1;
  // Reading an id means moving the list to that row. The move is enclosed in a scroll update,
  // which must be ended on an exception too. The result -1 stands for a row outside the list and
  // is what the cell methods test or pass on.
  q->BeginScrollUpdate();
  try {
    Lista->UstawIndeks(wiersz);
    id = Lista->GetId();
  } catch (...) {
    q->EndScrollUpdate();
    throw;
  }
  q->EndScrollUpdate();
  return id;
}

int TFmTRVWykazTowPorownanieGrupSklepow::IdyTowarowWierszy(TVelSetOfIntegers& zbior, int pierwszy, int ile) {
  zbior.Clear();
  TMCustomDataSet* q = Lista->Query;
  // A negative start is raised to 0 without shortening the range, and the end is cut at the last
  // row. From -10 with 40 rows asked, rows 0 to 39 are read; from 90 with 40 asked in a list of
  // 110, rows 90 to 109. The set is always cleared first, so a range with no rows leaves it empty.
  if (pierwszy < 0) pierwszy = 0;
  ile = std::min(ile, Lista->GetIlosc() - pierwszy);
  if (ile <= 0 || q->GetUpdateCount() > 0) return 0;
  q->BeginScrollUpdate();
  try {
    for (int w = pierwszy; w < pierwszy + ile; ++w) {
      Lista->UstawIndeks(w);
      zbior.Add(Lista->GetId());
    }
  } catch (...) {
    q->EndScrollUpdate();
    throw;
  }
  q->EndScrollUpdate();
  return zbior.GetCount();
}

void TFmTRVWykazTowPorownanieGrupSklepow::WypelnijTypyDanych() {
  TypyDanych->Wypelnij(false, true);
  TStrings* pozycje = CbPole->GetItems();
  pozycje->Clear();
  // The items follow the order of TypyDanych exactly, because the item index of CbPole is used
  // directly as the index of the kind.
  for (int i = 0; i < TypyDanych->GetIlosc(); ++i) pozycje->Add(TypyDanych->GetNazwe(i));
}

void TFmTRVWykazTowPorownanieGrupSklepow::PoZmianieWiersza(TMCustomGrid* siatka) {
  TFmTRVWykazTowarow::PoZmianieWiersza(siatka);
  if (!GrSklepy) return;
  // A different number of rows means that the list was refreshed: then rows, selection and top row
  // are all taken from the goods grid, whichever grid reported. With equal numbers the selection
  // goes from the reporting grid to the other one.
  if (GrSklepy->GetRows() != GrDane->GetRows()) {
    GrSklepy->SetRows(GrDane->GetRows());
    GrSklepy->SetSelRow(GrDane->GetSelRow());
    GrSklepy->SetTopRow(GrDane->GetTopRow());
  } else if (siatka == GrDane) {
    GrSklepy->SetSelRow(GrDane->GetSelRow());
  } else if (siatka == GrSklepy) {
    GrDane->SetSelRow(GrSklepy->GetSelRow());
  }
}

bool TFmTRVWykazTowPorownanieGrupSklepow::CzyOdroczonaAkcja(int& parametr, TMCustomGrid* siatka) {
  parametr = 0;
  if (!GrSklepy || GrSklepy->GetTopRow() == GrDane->GetTopRow()) return false;
  // Tells OdroczonaAkcja which grid was scrolled and is to be followed: 1 for the shops' grid, 0
  // for the goods grid. Equal top rows need no action, which also ends the exchange once one grid
  // has followed the other.
  parametr = siatka == GrSklepy ? 1 : 0;
  return true;
}

void TFmTRVWykazTowPorownanieGrupSklepow::OdroczonaAkcja(int parametr) {
  // The numbers of rows are made equal before the top rows are compared, since a grid with too few
  // rows could not take the other's position.
  if (GrSklepy->GetRows() != GrDane->GetRows()) PoZmianieWiersza(GrDane);
  if (GrSklepy->GetTopRow() == GrDane->GetTopRow()) return;
  if (parametr == 1)
    GrDane->SetTopRow(GrSklepy->GetTopRow());
  else
    GrSklepy->SetTopRow(GrDane->GetTopRow());
}

void TFmTRVWykazTowPorownanieGrupSklepow::PoNawigacji(TMCustomGrid* siatka, TMGridNavigation nav, int nowaKol,
                                                      int nowaLewaKol, int staraKol, int staraLewaKol) {
  TFmTRVWykazTowarow::PoNawigacji(siatka, nav, nowaKol, nowaLewaKol, staraKol, staraLewaKol);
  if (siatka == GrSklepy) {
    // The focus crosses only when the key was pressed with the first column already selected.
    // Moving from column 1 to 0 has staraKol 1 and stays in this grid; the next press has 0 and 0
    // and goes over to the goods.
    if ((nav == mgnLeft || nav == mgnPageLeft) && staraKol == 0 && nowaKol == 0) {
      AktywujKontrolke(GrDane);
      // Scrolls the goods grid to its right end, next to the grid just left: with 12 active
      // columns and 5 visible ones the first shown is 7. When all of them fit, it is 0.
      GrDane->SetLeftCol(std::max(0, Header->GetActiveSectionCount() - GrDane->GetVisibleColCount()));
    } else if (nav == mgnHome || nav == mgnFirstCell) {
      AktywujKontrolke(GrDane);
      GrDane->SetSelCol(0);
    }
  } else if (siatka == GrDane) {
    // The mirror image of the step above: right in the last goods column leads to the first shop
    // column. End goes to the last shop column and Home in the shops' grid to the first goods
    // column, so that both grids behave as one wide row.
    const int ostatnia = std::max(0, GrDane->GetCols() - 1);
    if ((nav == mgnRight || nav == mgnPageRight) && staraKol == ostatnia && nowaKol == ostatnia) {
      AktywujKontrolke(GrSklepy);
      GrSklepy->SetSelCol(0);
    } else if (nav == mgnEnd || nav == mgnLastCell) {
      AktywujKontrolke(GrSklepy);
      GrSklepy->SetSelCol(std::max(0, GrSklepy->GetCols() - 1));
    }
  }
}

// ---------------------------------------------------------------- cells

void TFmTRVWykazTowPorownanieGrupSklepow::GrSklepyGetText(TMCustomGrid* Sender, int kol, int wiersz,
                                                          AnsiString& tekst) {
  (void)Sender;
  tekst.clear();
  // A row without a goods id stays empty. For the others Bufor gets KolumnaSklepu along with the
  // column, as a grouped column may stand for several shops.
  const int towId = IdTowaruWiersza(wiersz);
  if (towId >= 0) Bufor->Tekst(tekst, TypyDanych->GetTypBiezacy(), towId, kol, KolumnaSklepu);
}

void TFmTRVWykazTowPorownanieGrupSklepow::GrSklepyGetAlignment(TMCustomGrid* Sender, int kol, int wiersz,
                                                               TMAlignment& wyrownanie) {
  (void)Sender;
  Bufor->Wyrownanie(wyrownanie, TypyDanych->GetTypBiezacy(), IdTowaruWiersza(wiersz), kol, KolumnaSklepu);
}

void TFmTRVWykazTowPorownanieGrupSklepow::GrSklepyGetColors(TMCustomGrid* Sender, int kol, int wiersz, TColor& tlo,
                                                            TColor& tekst, bool podswietlony) {
  (void)Sender;
  // KoloryKomorki serves both grids and learns from this flag which one is being drawn. It is
  // reset on an exception too, or the goods grid would next be painted in the shops' colours.
  RysujeSklepy = true;
  try {
    KoloryKomorki(kol, wiersz, tlo, tekst, podswietlony);
  } catch (...) {
    RysujeSklepy = false;
    throw;
  }
  RysujeSklepy = false;
}

void TFmTRVWykazTowPorownanieGrupSklepow::KoloryKomorki(int kol, int wiersz, TColor& tlo, TColor& tekst,
                                                        bool podswietlony) {
  bool zaznaczony = false, wyrozniony = false, fokus = false;
  if (RysujeSklepy) {
    // The mark is looked up by the id of the drawn row. The goods branch below asks about the
    // list's current item instead.
    zaznaczony = Tryb == 5 && Zaznaczone->Contains(-1, IdTowaruWiersza(wiersz));
    fokus = podswietlony && GetAktywnaKontrolka() == GrSklepy && kol == GrSklepy->GetSelCol();
  } else {
    TFmTRVWykazTowarow::KoloryKomorki(kol, wiersz, tlo, tekst, podswietlony);
    zaznaczony = Tryb == 5 && CzyBiezacyZaznaczony();
    fokus = podswietlony && GetAktywnaKontrolka() == GrDane && kol == GrDane->GetSelCol();
    if (kol >= 0 && kol < Header->GetActiveSectionCount()) {
      const AnsiString n = Header->GetActiveSections(kol)->GetName();
      TDmTRVListaTowarow* l = GetListaTowarow();
      if (TMField::IsTheSameName(n, "CenaDet") || TMField::IsTheSameName(n, "CenaHurt") ||
          TMField::IsTheSameName(n, "CenaDod") || TMField::IsTheSameName(n, "CenaNoc")) {
        wyrozniony = l->CzyStareCenyTowaru();
      } else if (TMField::IsTheSameName(n, "Kod") && TMField::IsTheSameName(l->Sortowanie, "Kod")) {
        // With the list ordered by code, the code is shown as distinguished when KtoryKod is
        // present, not null and not negative.
        TMField* ktory = Lista->Query->FindField("KtoryKod");
        wyrozniony = ktory && !ktory->GetIsNull() && ktory->GetAsInteger() >= 0;
      }
    }
  }
  if (fokus) {
    tlo = RGB(0, 0, 128);
    tekst = wyrozniony ? RGB(255, 223, 223) : zaznaczony ? RGB(255, 255, 255) : RGB(192, 192, 192);
    return;
  }
  // A distinguished cell goes before a marked one, and a marked one before a plain one: red,
  // black, grey. The same order holds for the focused cell above, with lighter colours on navy.
  tekst = wyrozniony ? RGB(255, 0, 0) : zaznaczony ? RGB(0, 0, 0) : RGB(128, 128, 128);
  if (!RysujeSklepy)
    tlo = podswietlony ? RGB(192, 192, 223) : RGB(224, 224, 255);
  else if (TypyDanych->GetTypBiezacy() < PGSStanMag)
    tlo = podswietlony ? RGB(223, 192, 192) : RGB(255, 224, 224);
  else
    tlo = podswietlony ? RGB(192, 223, 192) : RGB(224, 255, 224);
}

void TFmTRVWykazTowPorownanieGrupSklepow::GrSklepyKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
  const bool ctrlAlt = Shift.Contains(ssCtrl) || Shift.Contains(ssAlt);
  if (!GrSklepy->GetEditorMode() && Tryb == 5 && CzyZaznaczanie() &&
      (Key == VK_SPACE || (Key == VK_RETURN && ctrlAlt))) {
    // Space, or Enter with Ctrl or Alt, turns the mark of the current item round in mode 5. The
    // click is passed to the goods grid with its selected row, which PoZmianieWiersza keeps equal
    // to the one here.
    bool zaznacz = !CzyBiezacyZaznaczony();
    GrDaneButtonClick(GrDane, 0, GrDane->GetSelRow(), zaznacz);
    // The key did its work: it types nothing into the search.
    Key = 0;
  }
  GrDaneKeyDown(Sender, Key, Shift);
}

void TFmTRVWykazTowPorownanieGrupSklepow::GrZnajdzSklepyGetText(TMCustomGrid* Sender, int kol, int wiersz,
                                                                AnsiString& tekst) {
  (void)Sender;
  tekst.clear();
  if (wiersz != 0 || kol < 0) return;
  // Under each title stands what the column covers: "sklep nr 17" for a single shop, or the count,
  // such as "3 sklepy", for a value. A column beyond the indexes stays empty, which can happen
  // while the header still has its former sections.
  if (ParametrGrupowania < 0) {
    if (kol >= SklepyKolumn->GetCount()) return;
    int nr = 0;
    if (NumerSklepu->Contains(SklepyKolumn->GetValues(kol), nr)) tekst = "sklep nr " + IntToStr(nr);
  } else {
    if (kol >= WartosciKolumn->GetCount()) return;
    int n = 0;
    if (SklepyWartosci->Contains(WartosciKolumn->GetValues(kol), n)) tekst = LiczbaSklepow(n);
  }
}

void TFmTRVWykazTowPorownanieGrupSklepow::GrZnajdzSklepyGetAlignment(TMCustomGrid* Sender, int kol, int wiersz,
                                                                     TMAlignment& wyrownanie) {
  (void)Sender;
  (void)kol;
  (void)wiersz;
  wyrownanie = maCenter;
}

void TFmTRVWykazTowPorownanieGrupSklepow::GrZnajdzSklepyGetColors(TMCustomGrid* Sender, int kol, int wiersz,
                                                                  TColor& tlo, TColor& tekst, bool podswietlony) {
  (void)Sender;
  (void)kol;
  (void)wiersz;
  (void)podswietlony;
  tlo = clBtnFace;
  tekst = ParametrGrupowania < 0 ? clNavy : clPurple;
}

// ---------------------------------------------------------------- controls

void TFmTRVWykazTowPorownanieGrupSklepow::SbFiltrParametrySklepowClick(TObject* Sender) {
  (void)Sender;
  const TPoint lewyDolny = EdFiltrParametrySklepow->ClientToScreen(TPoint(0, EdFiltrParametrySklepow->GetHeight()));
  const TPoint przycisk = SbFiltrParametrySklepow->ClientToScreen(TPoint(0, 0));
  // The popup is as wide as the field and its button together, measured on the screen. With the
  // field's left edge at 700 and a button 21 wide starting at 1100, that is 1100 + 21 - 700 = 421.
  const int szerokosc = przycisk.X + SbFiltrParametrySklepow->GetWidth() - lewyDolny.X;
  const int w = SbFiltrParametrySklepow->GetWidth(), h = SbFiltrParametrySklepow->GetHeight();
  // The button's area ends where the popup's top-right corner is.
  if (FiltrSklepow->Pokaz(lewyDolny.X, lewyDolny.Y, szerokosc,
                          Bounds(lewyDolny.X + szerokosc - w, lewyDolny.Y - h, w, h))) {
    DaneDoKontrolki(EdFiltrParametrySklepow);
    Odswiez(true);
  }
}

void TFmTRVWykazTowPorownanieGrupSklepow::PanWszystkoResize(TObject* Sender) {
  (void)Sender;
  if (!SplitTowary || !PanSklepy) return;
  // Keeps the assortment panel, the goods and the shops visible at any window width. For 1000
  // pixels, two splitters 5 wide and minimum sizes of 100 and 200, m is 200, the assortments get
  // at most 1000 - 5 - 5 - 200 - 200 = 590 and the goods at most 690. The minimum is applied last,
  // so it wins in a window too narrow for both limits.
  const int m = std::max(Splitter->GetMinSize(), SplitTowary->GetMinSize());
  const int szer = PanWszystko->GetWidth();
  if (PanAsortymenty->GetVisible()) {
    const int maks = szer - Splitter->GetWidth() - SplitTowary->GetWidth() - m - SplitTowary->GetMinSize();
    PanAsortymenty->SetWidth(std::max(Splitter->GetMinSize(), std::min(PanAsortymenty->GetWidth(), maks)));
  }
  const int maksDane =
      szer - Splitter->GetMinSize() - Splitter->GetWidth() - SplitTowary->GetWidth() - SplitTowary->GetMinSize();
  PanDane->SetWidth(std::max(m, std::min(PanDane->GetWidth(), maksDane)));
  PanArtykul->SetAnchors({akLeft, akTop});
  PanArtykul->SetWidth(CbStawka->GetLeft() + CbStawka->GetWidth() - PanArtykul->GetLeft());
  // EdFiltrArtykul is positioned within PanArtykul, so the panel's left edge is added to get a
  // position comparable with EdFiltrProducent. The producer field then ends exactly under the
  // article field, and its two buttons follow it.
  const int koniecArtykulu = PanArtykul->GetLeft() + EdFiltrArtykul->GetLeft() + EdFiltrArtykul->GetWidth();
  EdFiltrProducent->SetAnchors({akLeft, akTop});
  EdFiltrProducent->SetWidth(koniecArtykulu - EdFiltrProducent->GetLeft());
  SbFiltrProducent->SetAnchors({akLeft, akTop});
  SbFiltrBezProducenta->SetAnchors({akLeft, akTop});
  SbFiltrProducent->SetLeft(EdFiltrProducent->GetLeft() + EdFiltrProducent->GetWidth() - 1);
  SbFiltrBezProducenta->SetLeft(SbFiltrProducent->GetLeft() + SbFiltrProducent->GetWidth());
}

void TFmTRVWykazTowPorownanieGrupSklepow::FormDestroy(TObject* Sender) {
  (void)Sender;
  ZatrzymajSklepy();
}

void TFmTRVWykazTowPorownanieGrupSklepow::DoShow() {
  TFmTRVWykazTowarow::DoShow();
  // The rest is done once. While PierwszePokazanie is true, Odswiez leaves the timer off and
  // ObsluzDaneSklepow does not start the worker, so a refresh before this point only queues
  // requests.
  if (!PierwszePokazanie) return;
  PierwszePokazanie = false;
  PanWszystkoResize(PanWszystko);
  ThrSklepy->SetAlive(true);
  TimerSklepy->SetEnabled(true);
}

// ---------------------------------------------------------------- the worker cycle

void TFmTRVWykazTowPorownanieGrupSklepow::ThrSklepyProcedure(TObject* Sender) {
  auto* watek = static_cast<TMThread*>(Sender);
  TKMQuery* query = nullptr;
  try {
    while (!watek->GetShouldEnd()) {
      bool zrobione = false;
      // Does not insist on the guard: when the window holds it, the worker sleeps and tries again,
      // and so keeps noticing GetShouldEnd.
      if (Zajmij(false, WlascicielWatku)) {
        try {
          // The query is created by the worker itself on its first turn, used for all requests and
          // deleted when the loop ends, normally or by an exception.
          if (!query) {
            query = new TKMQuery(nullptr);
            GetWykazy()->Baza->PowiazQuery(query);
            query->SetOpenEmpty(false);
            query->SetForwardOnly(true);
            query->SetCachedUpdates(false);
          }
          if (auto* kwerenda = static_cast<TTRVPGSKwerenda*>(QReq->GetAny())) {
            try {
              kwerenda->Wykonaj(GetWykazy(), query);
              // With Put the request, now carrying its result, belongs to QRsp. Up to then it
              // belongs to this loop, which deletes it when the query fails.
              QRsp->Put(kwerenda, 0);
            } catch (...) {
              delete kwerenda;
              throw;
            }
            zrobione = true;
          }
        } catch (...) {
          Zwolnij(WlascicielWatku);
          // The exception leaves the loop and ends the thread. The next refresh starts it again
          // through ObsluzDaneSklepow(true).
          throw;
        }
        Zwolnij(WlascicielWatku);
      }
      // Sleeps only when nothing was done, so a row of waiting requests is worked off without
      // pauses. The guard is released between them, which gives a refresh its chance.
      if (!zrobione) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  } catch (...) {
    delete query;
    throw;
  }
  delete query;
}

void TFmTRVWykazTowPorownanieGrupSklepow::TimerSklepyTimer(TObject* Sender) {
  (void)Sender;
  ObsluzDaneSklepow(false);
}

void TFmTRVWykazTowPorownanieGrupSklepow::QueueDeleteData(TObject* Sender, void* dane) {
  (void)Sender;
  // The queue knows only a plain pointer; the cast to the true type is what makes the request's
  // destructor run.
  delete static_cast<TTRVPGSKwerenda*>(dane);
}

void TFmTRVWykazTowPorownanieGrupSklepow::ObsluzDaneSklepow(bool odswiez) {
  if (odswiez) GrSklepy->Invalidate();
  // A worker that has ended is restarted only after a refresh, not by the timer. A failure that
  // repeats would otherwise start it again every 300 ms.
  if (!ThrSklepy->GetAlive()) {
    ThrSklepy->ShowExitError(false);
    // Before the first show the worker has not been started yet.
    if (odswiez && !PierwszePokazanie) ThrSklepy->SetAlive(true);
  }
  while (auto* odpowiedz = static_cast<TTRVPGSKwerenda*>(QRsp->GetAny())) {
    int sklepId = -1;
    try {
      Bufor->Przyjmij(odpowiedz, sklepId);
    } catch (...) {
      delete odpowiedz;
      throw;
    }
    delete odpowiedz;
    int kol = -1;
    // Only the column of the answered shop is repainted. An answer for a shop that has no column
    // now changes nothing on the screen.
    if (sklepId >= 0 && KolumnaSklepu->Contains(sklepId, kol)) GrSklepy->InvalidateColEx(kol);
  }
  const int v = std::max(1, GrSklepy->GetVisibleRowCount());
  TVelSetOfIntegers towary(100), sklepy(100);
  // Orders half a page before the visible rows and half a page after them, so short scrolling
  // finds its data ready. With 20 visible rows and top row 100 these are rows 90 to 129; with a
  // single visible row, that row and the next.
  IdyTowarowWierszy(towary, GrSklepy->GetTopRow() - v / 2, v * 2);
  for (int i = 0; i < KolumnaSklepu->GetCount(); ++i) sklepy.Add(KolumnaSklepu->GetKeys(i));
  if (towary.GetCount() > 0 && sklepy.GetCount() > 0)
    Bufor->Zamow(QReq, TypyDanych->GetTypBiezacy(), &towary, &sklepy);
}

void TFmTRVWykazTowPorownanieGrupSklepow::ZatrzymajSklepy() {
  // Called on closing, on destroying the form and from the destructor, so it must also work when
  // the worker has ended already.
  if (!ThrSklepy) return;
  TimerSklepy->SetEnabled(false);
  // This only asks the worker to end; the loop below waits until it has, which takes as long as a
  // query still running. The queues are cleared after that, when no further answer can be put into
  // them.
  ThrSklepy->SetAlive(false);
  while (ThrSklepy->GetAlive()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ThrSklepy->ShowExitError(false);
  QReq->ClearAll();
  QRsp->ClearAll();
}
