#include "contractors/Ftrvfikp.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"

#include <QImage>
#include "vcl/ui/Mouse.h"

#include <algorithm>

namespace {

constexpr int kWysokoscDrzewka = 291;
constexpr int kKratka = 13;
// $00BBGGRR as the class library gives them.
constexpr TColor kGalaz = TColor(0x8F8F8F);
constexpr TColor kRozwiniety = TColor(0x2F8F8F);
constexpr TColor kZwinietyObrys = TColor(0x237F7F);
constexpr TColor kZwinietyWypelnienie = TColor(0x9FEFEF);
constexpr TColor kPodswietlony = TColor(0xFFFFFF);

// The four check-box pictures: 0 unticked, 1 disabled, 2 ticked, 3 partly ticked.
void RysujKratki(TImageList* lista) {
  lista->SetSize(kKratka, kKratka);
  for (int i = 0; i < 4; ++i) {
    TBitmap b(kKratka, kKratka);
    TCanvas* c = b.GetCanvas();
    c->GetBrush()->SetColor(i == 1 ? TColor(0xE0E0E0) : clWhite);
    c->GetPen()->SetColor(i == 1 ? TColor(0xA0A0A0) : TColor(0x404040));
    c->Rectangle(0, 0, kKratka, kKratka);
    if (i == 2) {
      c->GetPen()->SetColor(clBlack);
      for (int d = 0; d < 2; ++d) {
        c->MoveTo(3, 5 + d);
        c->LineTo(5, 7 + d);
        c->LineTo(10, 2 + d);
      }
    } else if (i == 3) {
      c->GetBrush()->SetColor(TColor(0x606060));
      c->GetPen()->SetColor(TColor(0x606060));
      c->Rectangle(3, 3, kKratka - 3, kKratka - 3);
    }
    lista->Add(&b);
  }
}

}  // namespace

TFmTRVFiltrKthParam::TFmTRVFiltrKthParam(TComponent* owner, TDmTRVWDWykazy* wykazy, std::uint8_t rodzaj)
    : TFmTRVWDDlgBase(owner), Wykazy(wykazy) {
  SetName("FmTRVFiltrKthParam");
  SetCaption("Filtr sklepów");
  SetBorderStyle(bsNone);
  SetBorderIcons({});

  DodajOkIAnuluj("Zastosuj", "Rezygnacja");
  SetClientHeight(kWysokoscDrzewka);

  PanDrzewko = new TPanel(this);
  PanDrzewko->SetName("PanDrzewko");
  PanDrzewko->SetParent(this);
  PanDrzewko->SetCaption("");
  PanDrzewko->SetBevelOuter(bvNone);
  PanDrzewko->SetAlign(alClient);
  PanDrzewko->OnResize = [this](TObject* s) { PanDrzewkoResize(s); };

  auto* naglowek = new TMHeader(this);
  naglowek->SetName("HdTree");
  naglowek->SetParent(PanDrzewko);
  naglowek->SetAlign(alTop);
  naglowek->SetVisible(false);
  TMSection* sekcja = naglowek->GetSections()->Add();
  sekcja->SetName("Parametr");
  sekcja->SetSize(200);

  GrTree = new TMTextGrid(this);
  GrTree->SetName("GrTree");
  GrTree->SetParent(PanDrzewko);
  GrTree->SetAlign(alClient);
  GrTree->SetHeader(naglowek);
  GrTree->SetMode(mgmStatic);
  GrTree->SetStyle(mgsRowSelect);
  GrTree->SetShowHorizontalLine(false);
  GrTree->SetShowVerticalLine(false);
  GrTree->SetParentColor(true);
  GrTree->SetTabStop(true);
  GrTree->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) {
    t = "";
    int p = -1, poz = -1;
    if (c != 0 || !ParametrWiersza(r, p, poz)) return;
    const TTRVParametrKth& par = Parametry[p];
    if (poz >= 0) {
      t = par.TekstyWartosci[poz];
      return;
    }
    const int n = IleWZbiorze(Zaznaczone, p), N = static_cast<int>(par.IdyWartosci.size());
    t = n < N ? par.Nazwa + " (" + IntToStr(n) + " z " + IntToStr(N) + ")" : par.Nazwa + " (wszystkie)";
  };
  GrTree->OnGetTreeNodeState = [this](TMCustomGrid*, int r, int& poziom, bool& dzieci, bool& rozwiniety) {
    int p = -1, poz = -1;
    poziom = 0;
    dzieci = rozwiniety = false;
    if (!ParametrWiersza(r, p, poz)) return;
    if (poz >= 0) {
      poziom = 1;
      return;
    }
    dzieci = !Parametry[p].IdyWartosci.empty();
    rozwiniety = dzieci && !Zwiniete.Contains(Parametry[p].Id);
  };
  GrTree->OnExpandOrCollapseTreeBranch = [this](TMCustomGrid* g, int r, int& sel, bool rozwin) {
    GrTreeExpandOrCollapseTreeBranch(g, r, sel, rozwin);
  };
  GrTree->OnGetImages = [this](TMCustomGrid*, int r, int&, int&, int& obraz, int&, bool) {
    int p = -1, poz = -1;
    if (ParametrWiersza(r, p, poz) && poz < 0) obraz = 16;
  };
  GrTree->OnSelectCell = [this](TObject*) { UstawStan(); };
  GrTree->OnCellClick = [](TMCustomGrid*, int, int, int, int, TMouseButton, TShiftState) {};
  GrTree->OnGetEditStyle = [](TMCustomGrid*, int c, int, TMEditStyle& es, bool& allow) {
    es = c == 0 ? mesLeftCheck : mesStatic;
    allow = false;
  };
  GrTree->OnGetCheckStateEx = [this](TMCustomGrid*, int, int r, bool& zaznaczony, bool& dostepny, bool& czesciowo) {
    int p = -1, poz = -1;
    zaznaczony = czesciowo = false;
    dostepny = true;
    if (!ParametrWiersza(r, p, poz)) return;
    const TTRVParametrKth& par = Parametry[p];
    if (poz >= 0) {
      zaznaczony = Zaznaczone.Contains(par.IdyWartosci[poz]);
      return;
    }
    const int N = static_cast<int>(par.IdyWartosci.size());
    if (N == 0) {
      dostepny = false;
      czesciowo = true;
      return;
    }
    const int n = IleWZbiorze(Zaznaczone, p);
    zaznaczony = n > 0;
    czesciowo = n > 0 && n < N;
  };
  GrTree->OnButtonClick = [this](TMCustomGrid* g, int c, int r, bool& down) { GrTreeButtonClick(g, c, r, down); };
  GrTree->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { GrTreeMouseMove(s, sh, x, y); };
  GrTree->OnGetColors = [this](TMCustomGrid*, int, int r, TColor& tlo, TColor&, bool podswietlony) {
    if (r == WierszPodswietlony && !podswietlony) tlo = kPodswietlony;
  };
  GrTree->OnPaintCheckbox = [this](TMCustomGrid* g, TCanvas* c, const TRect& rc, int col, int r, bool z, bool d,
                                   bool cz) { GrTreePaintCheckbox(g, c, rc, col, r, z, d, cz); };
  GrTree->OnPaintTreeStructure = [this](TMCustomGrid* g, TCanvas* c, const TRect& rc, int r, bool up, bool down,
                                        bool right, bool dzieci, bool rozwiniety, bool podsw, bool focus) {
    GrTreePaintTreeStructure(g, c, rc, r, up, down, right, dzieci, rozwiniety, podsw, focus);
  };

  Timer = new TTimer(this);
  Timer->SetEnabled(false);
  Timer->SetInterval(100);
  Timer->OnTimer = [this](TObject* s) { TimerTimer(s); };

  ImLCheck = new TImageList(this);
  RysujKratki(ImLCheck);

  OnShow = [this](TObject* s) { FormShow(s); };
  OnHide = [this](TObject* s) { FormHide(s); };
  OnCloseQuery = [this](TObject* s, bool& moze) { FormCloseQuery(s, moze); };
  OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
  OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { FormMouseDown(s, b, sh, x, y); };
  OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { FormMouseUp(s, b, sh, x, y); };
  SetActiveControl(GrTree);

  Lista = MakeDataModule<TDmTRVListaKthParam>(nullptr, wykazy, rodzaj, false);
  Lista->UstawSortowanie("Kolejnosc");
  Lista->UstawRosnaco(true);
  Lista->Odswiez();
  PobierzParametryKth(Lista.get(), Parametry);
}

TFmTRVFiltrKthParam::~TFmTRVFiltrKthParam() = default;

int TFmTRVFiltrKthParam::IleWZbiorze(const TVelSetOfIntegers& zbior, int p) const {
  int n = 0;
  for (int id : Parametry[p].IdyWartosci)
    if (zbior.Contains(id)) ++n;
  return n;
}

// ---------------------------------------------------------------- rows

int TFmTRVFiltrKthParam::LiczbaWierszy() {
  int n = 0;
  for (const TTRVParametrKth& p : Parametry)
    n += Zwiniete.Contains(p.Id) ? 1 : 1 + static_cast<int>(p.IdyWartosci.size());
  return n;
}

bool TFmTRVFiltrKthParam::ParametrWiersza(int wiersz, int& parametr, int& pozycja) {
  parametr = pozycja = -1;
  if (wiersz < 0) return false;
  int w = 0;
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    const int wartosci = Zwiniete.Contains(Parametry[p].Id) ? 0 : static_cast<int>(Parametry[p].IdyWartosci.size());
    if (wiersz <= w + wartosci) {
      parametr = p;
      pozycja = wiersz - w - 1;
      return true;
    }
    w += 1 + wartosci;
  }
  return false;
}

// ---------------------------------------------------------------- for the hosts

bool TFmTRVFiltrKthParam::Pokaz(int left, int top, int width, const TRect& przycisk) {
  Zaznaczone.Clear();
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    const auto& idy = Parametry[p].IdyWartosci;
    const bool wszystkie = idy.size() < 2 || IleWZbiorze(Filtr, p) == 0;
    for (int id : idy)
      if (wszystkie || Filtr.Contains(id)) Zaznaczone.Add(id);
  }
  SetBounds(left, top, width, GetHeight());
  OdswiezKontrolki();
  ObszarPrzycisku = przycisk;
  int wynik = mrNone;
  try {
    wynik = ShowModal();
  } catch (...) {
    ObszarPrzycisku.reset();
    throw;
  }
  ObszarPrzycisku.reset();
  if (wynik != mrOk) return false;
  Filtr.Clear();
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    const int n = IleWZbiorze(Zaznaczone, p), N = static_cast<int>(Parametry[p].IdyWartosci.size());
    if (n > 0 && n < N)
      for (int id : Parametry[p].IdyWartosci)
        if (Zaznaczone.Contains(id)) Filtr.Add(id);
  }
  return true;
}

void TFmTRVFiltrKthParam::PobierzIndeksFiltru(TVelIntegerIndex* indeks) {
  indeks->Clear();
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    const int N = static_cast<int>(Parametry[p].IdyWartosci.size());
    const int j = IleWZbiorze(Filtr, p);
    if (N < 2 || j <= 0 || j >= N) continue;
    for (int id : Parametry[p].IdyWartosci)
      if (Filtr.Contains(id)) indeks->Add(id, Parametry[p].Id);
  }
}

AnsiString TFmTRVFiltrKthParam::OpisFiltru(bool& aktywny) {
  aktywny = false;
  AnsiString opis;
  for (const TTRVParametrKth& par : Parametry) {
    AnsiString t;
    int n = 0;
    for (size_t i = 0; i < par.IdyWartosci.size(); ++i)
      if (Filtr.Contains(par.IdyWartosci[i])) {
        if (n++ > 0) t += ", ";
        t += par.TekstyWartosci[i];
      }
    const int N = static_cast<int>(par.IdyWartosci.size());
    if (n <= 0 || n >= N) continue;
    aktywny = true;
    if (!opis.empty()) opis += "; ";
    opis += n == 1 || vcl::utf8::Length(t) <= 20 ? t : par.Nazwa + ": " + IntToStr(n) + "/" + IntToStr(N);
  }
  return aktywny ? opis : AnsiString("<bez filtrowania>");
}

AnsiString TFmTRVFiltrKthParam::KluczRejestru(const AnsiString& klucz, TDmTRVWDWykazy* wykazy) {
  return "SOFTWARE\\QUILLON\\TRVWin\\" + klucz + "\\FiltrSklepy\\" + Trim(wykazy->Baza->GetNazwaPolaczenia());
}

int TFmTRVFiltrKthParam::WczytajZapisaneWartosci(const AnsiString& klucz, TVelSetOfIntegers* wartosci) {
  wartosci->Clear();
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  if (!r.OpenKeyReadOnly(KluczRejestru(klucz, Wykazy))) return 0;
  TStringList nazwy;
  r.GetValueNames(&nazwy);
  for (int i = 0; i < nazwy.GetCount(); ++i) {
    const AnsiString nazwa = Trim(vcl::utf8::Left(nazwy.GetStrings(i), 1024));
    if (nazwa.empty() || r.GetDataType(nazwa) != TRegDataType::rdInteger) continue;
    const int id = r.ReadInteger(nazwa);
    if (id >= 0) wartosci->Add(id);
  }
  return wartosci->GetCount();
}

void TFmTRVFiltrKthParam::WczytajFiltr(const AnsiString& klucz) {
  TVelSetOfIntegers zapisane(100);
  WczytajZapisaneWartosci(klucz, &zapisane);
  Filtr.Clear();
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    const int n = IleWZbiorze(zapisane, p), N = static_cast<int>(Parametry[p].IdyWartosci.size());
    if (n > 0 && n < N)
      for (int id : Parametry[p].IdyWartosci)
        if (zapisane.Contains(id)) Filtr.Add(id);
  }
}

void TFmTRVFiltrKthParam::ZapiszFiltr(const AnsiString& klucz) {
  TVelIntegerIndex indeks(100);
  PobierzIndeksFiltru(&indeks);
  TVelSetOfIntegers zapisane(100);
  WczytajZapisaneWartosci(klucz, &zapisane);
  if (zapisane.GetCount() == indeks.GetCount()) {
    bool wszystkie = true;
    for (int i = 0; i < indeks.GetCount() && wszystkie; ++i) wszystkie = zapisane.Contains(indeks.GetKeys(i));
    if (wszystkie) return;
  }
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  if (!r.OpenKey(KluczRejestru(klucz, Wykazy), true)) return;
  TStringList nazwy;
  r.GetValueNames(&nazwy);
  for (int i = 0; i < nazwy.GetCount(); ++i) r.DeleteValue(nazwy.GetStrings(i));
  for (int i = 0; i < indeks.GetCount(); ++i) r.WriteInteger("KPWId_" + std::to_string(i), indeks.GetKeys(i));
}

// ---------------------------------------------------------------- the window protocol

void TFmTRVFiltrKthParam::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GrTree) {
    GrTree->SetImages(Wykazy->ImLWykazy);
    GrTree->SetRows(LiczbaWierszy());
    GrTree->Invalidate();
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVFiltrKthParam::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrTree) {
    przejdzDalej = false;
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

bool TFmTRVFiltrKthParam::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    ZatwierdzKontrolki();
    SetModalResult(mrOk);
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- handlers

void TFmTRVFiltrKthParam::FormShow(TObject*) {
  Timer->SetEnabled(true);
  PanDrzewkoResize(PanDrzewko);
}

void TFmTRVFiltrKthParam::FormHide(TObject*) { Timer->SetEnabled(false); }

void TFmTRVFiltrKthParam::FormCloseQuery(TObject*, bool& CanClose) {
  if (GetModalResult() != mrOk) return;
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    if (Parametry[p].IdyWartosci.empty() || IleWZbiorze(Zaznaczone, p) > 0) continue;
    CanClose = false;
    Zwiniete.Remove(Parametry[p].Id);
    int wiersz = 0;
    for (int q = 0; q < p; ++q)
      wiersz += Zwiniete.Contains(Parametry[q].Id) ? 1 : 1 + static_cast<int>(Parametry[q].IdyWartosci.size());
    OdswiezKontrolki();
    GrTree->SetSelRow(wiersz);
    Application->MessageBox("Nie wybrano ani jednej wartości parametru " + Parametry[p].Nazwa + ".\t\n",
                            "Wybór wartości parametrów", MB_OK | MB_ICONWARNING);
    return;
  }
}

void TFmTRVFiltrKthParam::PanDrzewkoResize(TObject*) {
  if (TMCustomHeader* h = GrTree->GetHeader())
    if (h->GetSections()->GetCount() > 0) h->GetSections()->GetSections(0)->SetSize(GrTree->GetClientWidth());
}

void TFmTRVFiltrKthParam::GrTreeExpandOrCollapseTreeBranch(TMCustomGrid*, int ARow, int& ASelRow, bool AExpand) {
  // Where the selection was: a parameter and a value position.
  int selP = -1, selPoz = -1;
  ParametrWiersza(ASelRow, selP, selPoz);
  const auto ustaw = [&](int p) {
    if (AExpand)
      Zwiniete.Remove(Parametry[p].Id);
    else
      Zwiniete.Add(Parametry[p].Id);
  };
  if (ARow < 0) {
    for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) ustaw(p);
  } else {
    int p = -1, poz = -1;
    if (ParametrWiersza(ARow, p, poz) && poz < 0) ustaw(p);
  }
  DaneDoKontrolki(GrTree);
  if (selP >= 0) {
    int wiersz = 0;
    for (int p = 0; p < selP; ++p)
      wiersz += Zwiniete.Contains(Parametry[p].Id) ? 1 : 1 + static_cast<int>(Parametry[p].IdyWartosci.size());
    const int N = static_cast<int>(Parametry[selP].IdyWartosci.size());
    if (selPoz >= 0 && !Zwiniete.Contains(Parametry[selP].Id)) wiersz += 1 + std::min(selPoz, N - 1);
    ASelRow = wiersz;
  }
  UstawStan();
}

void TFmTRVFiltrKthParam::GrTreeButtonClick(TMCustomGrid*, int, int ARow, bool& Down) {
  int p = -1, poz = -1;
  if (!ParametrWiersza(ARow, p, poz)) return;
  const auto ustaw = [&](int id) {
    if (Down)
      Zaznaczone.Add(id);
    else
      Zaznaczone.Remove(id);
  };
  if (poz < 0)
    for (int id : Parametry[p].IdyWartosci) ustaw(id);
  else
    ustaw(Parametry[p].IdyWartosci[poz]);
  GrTree->Invalidate();
}

int TFmTRVFiltrKthParam::WierszPodKursorem(int x, int y) {
  int kolumna = -1, wiersz = -1;
  if (!GrTree->ClientToCell(x, y, kolumna, wiersz) || kolumna != 0 || wiersz < 0 || wiersz >= LiczbaWierszy())
    return -1;
  TMCellHitInfo trafienie;
  if (!GrTree->CellHit(x, y, kolumna, wiersz, trafienie)) return -1;
  if (trafienie.OnBorder || trafienie.OnVertLine || trafienie.OnHorzLine) return -1;
  return wiersz;
}

void TFmTRVFiltrKthParam::GrTreeMouseMove(TObject*, TShiftState, int X, int Y) {
  const int wiersz = WierszPodKursorem(X, Y);
  if (wiersz == WierszPodswietlony) return;
  const int stary = WierszPodswietlony;
  WierszPodswietlony = wiersz;
  if (stary >= 0) GrTree->InvalidateRowEx(stary);
  if (wiersz >= 0) GrTree->InvalidateRowEx(wiersz);
}

bool TFmTRVFiltrKthParam::CzyNadPrzyciskiem(int x, int y) {
  if (!ObszarPrzycisku) return false;
  const TPoint p = ClientToScreen(TPoint(x, y));
  const TRect& r = *ObszarPrzycisku;
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

void TFmTRVFiltrKthParam::OdejdzOdPrzycisku() {
  WcisnietyNadPrzyciskiem = false;
  if (GetMouseCapture()) SetMouseCapture(false);
}

void TFmTRVFiltrKthParam::FormMouseMove(TObject*, TShiftState, int X, int Y) {
  if (CzyNadPrzyciskiem(X, Y)) {
    if (!GetMouseCapture()) SetMouseCapture(true);
  } else {
    OdejdzOdPrzycisku();
  }
}

void TFmTRVFiltrKthParam::FormMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (CzyNadPrzyciskiem(X, Y)) {
    SetMouseCapture(true);
    WcisnietyNadPrzyciskiem = Button == mbLeft;
  } else {
    OdejdzOdPrzycisku();
  }
}

void TFmTRVFiltrKthParam::FormMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (!CzyNadPrzyciskiem(X, Y)) {
    OdejdzOdPrzycisku();
    return;
  }
  const bool kliknieto = WcisnietyNadPrzyciskiem && Button == mbLeft;
  WcisnietyNadPrzyciskiem = false;
  if (kliknieto)
    if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
}

void TFmTRVFiltrKthParam::TimerTimer(TObject*) {
  if (GetMouseCapture() || GrTree->GetMouseCapture() || !GetVisible() || !GetActive()) return;
  TPoint ekran;
  if (!GetCursorPos(&ekran)) return;
  const TPoint p = ScreenToClient(ekran);
  if (!CzyNadPrzyciskiem(p.X, p.Y)) return;
  FormMouseMove(this, {}, p.X, p.Y);
  const TPoint g = GrTree->ScreenToClient(ekran);
  GrTreeMouseMove(GrTree, {}, g.X, g.Y);
}

// ---------------------------------------------------------------- painting

void TFmTRVFiltrKthParam::GrTreePaintCheckbox(TMCustomGrid*, TCanvas* CDest, const TRect& RDest, int, int,
                                              bool AChecked, bool AEnabled, bool AGrayed) {
  const int obraz = !AEnabled ? 1 : AGrayed ? 3 : AChecked ? 2 : 0;
  if (!checkBitmap_) checkBitmap_ = std::make_unique<TBitmap>(ImLCheck->GetWidth(), ImLCheck->GetHeight());
  TCanvas* c = checkBitmap_->GetCanvas();
  c->GetBrush()->SetColor(GrTree->GetColor());
  c->FillRect(TRect(0, 0, ImLCheck->GetWidth(), ImLCheck->GetHeight()));
  ImLCheck->Draw(c, 0, 0, obraz);
  CDest->Draw(RDest.Left + (RDest.Width() - ImLCheck->GetWidth()) / 2,
              RDest.Top + (RDest.Height() - ImLCheck->GetHeight()) / 2, checkBitmap_.get());
}

void TFmTRVFiltrKthParam::GrTreePaintTreeStructure(TMCustomGrid*, TCanvas* CDest, const TRect& RDest, int,
                                                   bool ABranchUp, bool ABranchDown, bool ABranchRight,
                                                   bool AHasChildren, bool AIsExpanded, bool, bool) {
  TPen* pioro = CDest->GetPen();
  TBrush* pedzel = CDest->GetBrush();
  const TColor kolorPiora = pioro->GetColor();
  const TPenStyle stylPiora = pioro->GetStyle();
  const TColor kolorPedzla = pedzel->GetColor();
  try {
    const int x0 = RDest.Left, y0 = RDest.Top, h = RDest.Height();
    const int c = x0 + 8, m = y0 + h / 2;
    // The branch area on the grid's colour.
    pedzel->SetColor(GrTree->GetColor());
    CDest->FillRect(RDest);
    pioro->SetStyle(psSolid);
    pioro->SetColor(kGalaz);
    if (ABranchUp || ABranchDown) {
      CDest->MoveTo(c, ABranchUp ? y0 : m);
      CDest->LineTo(c, ABranchDown ? y0 + h : m);
    }
    if (ABranchRight) {
      CDest->MoveTo(AHasChildren ? x0 + 14 : c, m);
      CDest->LineTo(AHasChildren ? x0 + 13 : x0 + 14, m);
    }
    if (AHasChildren) {
      if (AIsExpanded) {
        pioro->SetColor(kRozwiniety);
        pedzel->SetColor(kRozwiniety);
        CDest->Polygon({TPoint(c - 4, m + 4), TPoint(c + 4, m + 4), TPoint(c + 4, m - 4)});
      } else {
        pioro->SetColor(kZwinietyObrys);
        pedzel->SetColor(kZwinietyWypelnienie);
        CDest->Polygon({TPoint(c - 2, m + 6), TPoint(c + 4, m), TPoint(c - 2, m - 6)});
      }
    }
  } catch (...) {
    pioro->SetColor(kolorPiora);
    pioro->SetStyle(stylPiora);
    pedzel->SetColor(kolorPedzla);
    throw;
  }
  pioro->SetColor(kolorPiora);
  pioro->SetStyle(stylPiora);
  pedzel->SetColor(kolorPedzla);
}
