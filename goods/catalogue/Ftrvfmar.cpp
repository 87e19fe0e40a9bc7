/*
 * Builds and runs the form that edits one article: its name and a grid of the goods that are its
 * sizes. The article's list module holds the query together with the sort column, its direction,
 * the columns to work out and a remembered position. Handlers change that state or the stored
 * goods, then call OdswiezRozmiary, which settles the sort, reloads the rows and restores the
 * place in the grid. Sizes are added and detached at once, not with the form's save, so those
 * actions need an article that is already stored. CzyEdycja and CzyZapisany guard both the look of
 * the buttons and the actions behind them.
 */
#include "goods/catalogue/Ftrvfmar.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvform.h"
#include "framework/Utrvstpr.h"
#include "goods/Utrvprtw.h"
#include "goods/catalogue/Ftrvnroz.h"
#include "goods/windows/Utrvkltw.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "context/Utrvrepl.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Fkolkonf.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk1.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Finally.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <vector>

namespace {

// At most this many sizes in one article.
constexpr int MaxRozmiarow = 100;

// Shown at first: the name, the short name, the code and the quantity.
const TTRVKolumnaTowarow Kolumny[] = {
    {{"TowId", "Id", 50, maRightBottom, false}, -1, 0},
    {{"Nazwa", "Nazwa", 200, maLeftTop, true}, -1, 0},
    {{"Skrot", "Nazwa na kasie", 150, maLeftTop, true}, 0, 0},
    {{"Kod", "Kod", 120, maLeftTop, true}, -1, 0},
    {{"Indeks1", "SWW", 100, maLeftTop, false}, 1, 0},
    {{"Indeks2", "PKWiU", 100, maLeftTop, false}, 2, 0},
    {{"CKU", "CKU", 100, maLeftTop, false}, 3, 0},
    {{"Marza", "Marża zał.", 80, maRightBottom, false}, 4, PrawoCenZakupu},
    {{"MarzaEf", "Marża rz.", 80, maRightBottom, false}, 5, PrawoCenZakupu},
    {{"CenaEw", "Cena ewidencyjna", 125, maRightBottom, false}, 10, PrawoCenZakupu},
    {{"CenaDet", "Cena detaliczna", 125, maRightBottom, false}, 11, 0},
    {{"CenaHurt", "Cena hurtowa", 125, maRightBottom, false}, 12, 0},
    {{"CenaDod", "Cena dodatkowa", 125, maRightBottom, false}, 14, 0},
    {{"CenaNoc", "Cena nocna", 125, maRightBottom, false}, 13, 0},
    {{"Stawka", "Stawka VAT", 100, maRightBottom, false}, -1, 0},
    {{"Zmiana", "Ost. zmiana", 100, maRightBottom, false}, 15, 0},
    {{"IloscZBlokada", "Ilość", 90, maRightBottom, true}, 17, PrawoStanow},
    {{"JM", "JM", 80, maLeftTop, false}, 18, 0},
    {{"Asortyment", "Asortyment", 100, maLeftTop, false}, 22, 0},
    {{"Kategoria", "Kategoria", 100, maLeftTop, false}, 21, 0},
    {{"Opis1", "Opis1", 250, maLeftTop, false}, 23, 0},
    {{"Opis2", "Opis2", 250, maLeftTop, false}, 24, 0},
    {{"Opis3", "Opis3", 250, maLeftTop, false}, 25, 0},
    {{"Opis4", "Opis4", 250, maLeftTop, false}, 26, 0},
    {{"NazwaProducenta", "Producent", 200, maLeftTop, false}, 27, 0},
    {{"PoziomCen", "Wysyłać", 60, maCenter, false}, -1, 0},
    {{"ArtNazwa", "Artykuł", 200, maLeftTop, false}, 28, 0},
};

}  // namespace

// The controls are built in code, and the handlers set here reach back into the form. FObecne is
// sized for the largest article, since the selection list later keeps a pointer to it.
TFmTRVFormularzArtykulu::TFmTRVFormularzArtykulu(TComponent* owner, TDmTRVArtykul* artykul)
    : TFmTRVFormularzNazwany(owner, artykul, "Artykul", 26), FObecne(std::make_unique<TVelSetOfIntegers>(MaxRozmiarow)) {
  SetName("FmTRVFormularzArtykulu");
  SetBorderStyle(bsSizeable);
  SetClientWidth(980);
  SetClientHeight(360 + StatBar->GetHeight());
  GetConstraints()->SetMinWidth(320);
  GetConstraints()->SetMinHeight(180);
  // Worked out once, when the form is made; CzyEdycja and the title rely on it afterwards. A new
  // article is never looked up by id here and counts as not replicated.
  Replikowany = !artykul->CzyNowy() && CzyArtykulCentralny(Wykazy, artykul->GetId());

  const TTRVPrzyciskPaska przyciski[] = {
      {"Dodaj", "Dodaj", ShortCut(VK_INSERT, {})},
      {"Usun", "Usuń", ShortCut(VK_DELETE, {})},
      {"Szczegoly", "Szczegoly", ShortCut(VK_F7, {})},
      {"Kolumny", "Kolumny", ShortCut(VK_F8, {ssCtrl})},
      {"Odswiez", "Odśwież", ShortCut(VK_F8, {})},
  };
  TMStatusButtons* lista = StatBar->GetButtons();
  lista->BeginUpdate();
  DodajPrzyciskiPaska(lista, przyciski);
  lista->EndUpdate();

  LblArtNazwa = NowaEtykieta(this, this, "LblArtNazwa", "Nazwa:", 48, 12);
  ImageKopia = NowaKontrolka<TImage>(this, this, "ImageKopia");
  ImageKopia->SetBounds(8, 8, 32, 32);
  ImageKopia->SetVisible(false);
  EdArtNazwa = NowePoleOkna(this, this, "EdArtNazwa", 48, 30, 924, 21, 120);
  EdArtNazwa->SetAnchors(TAnchors{akLeft, akTop, akRight});
  LblArtNazwa->SetFocusControl(EdArtNazwa);

  auto* panel = new TPanel(this);
  panel->SetName("PanRozmiary");
  panel->SetParent(this);
  panel->SetBevelOuter(bvNone);
  panel->SetBounds(8, 60, 964, 292);
  panel->SetAnchors(TAnchors{akLeft, akTop, akRight, akBottom});
  HdRozmiary = NowyNaglowek(this, panel, "HdRozmiary", alTop);
  HdRozmiary->SetFloatingTitles(true);
  HdRozmiary->SetLastSectionAdjust(false);
  HdRozmiary->SetImages(Wykazy->ImLSort);
  HdRozmiary->OnSectionClick = [this](TMMaster* s, TMSection* k, TMouseButton b, TShiftState sh) {
    HdRozmiarySectionClick(s, k, b, sh);
  };
  for (const TTRVKolumnaTowarow& k : Kolumny) DodajKolumneWykazu(HdRozmiary, k.Naglowek);
  GrRozmiary = NowaSiatka<TMDataGrid>(this, panel, "GrRozmiary", alClient);
  GrRozmiary->SetHeader(HdRozmiary);
  GrRozmiary->SetTabStop(true);
  GrRozmiary->SetStyle(mgsRowSelect);
  GrRozmiary->SetImages(Wykazy->ImLWykazy);
  GrRozmiary->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrRozmiaryKeyDown(s, k, sh); };
  GrRozmiary->OnNavigation = [](TMCustomGrid*, TMGridNavigation n, int&, int&, int&, int&, bool&, bool& obsluzone) {
    if (n == 4) obsluzone = true;
  };
  GrRozmiary->OnSelectCell = [this](TObject*) { UstawStan(); };
  GrRozmiary->OnExit = [this](TObject*) { UstawStan(); };
  GrRozmiary->OnCellClick = [this](TMCustomGrid*, int, int r, int, int, TMouseButton b, TShiftState sh) {
    if (b == mbLeft && sh.Contains(ssDouble)) PokazSzczegolyWiersza(r);
  };
  // Only the last two of the four image outputs are filled; the first two stay as the grid passed
  // them.
  GrRozmiary->OnGetImages = [this](TMCustomGrid* s, int r, int&, int&, int& p, int& m, bool) {
    GrRozmiaryGetImages(s, r, p, m);
  };
  HdRozmiary->SetFocusControl(GrRozmiary);

  PopMenDodaj = new TPopupMenu(this);
  PopMenDodaj->SetName("PopMenDodaj");
  DodajNowy = NewItem("&Nowe rozmiary - załóż nowe karty towarów", 0, false, true,
                      [this](TObject* s) { DodajNowyClick(s); }, "DodajNowy");
  DodajZListy = NewItem("Dodaj rozmiary &wybrane z listy towarów", 0, false, true,
                        [this](TObject* s) { DodajZListyClick(s); }, "DodajZListy");
  PopMenDodaj->GetItems()->Add(DodajNowy);
  PopMenDodaj->GetItems()->Add(DodajZListy);

  // The goods buffer is refreshed before the sizes are read; OdswiezRozmiaryKrok keeps the same
  // order.
  Wykazy->OdswiezBuforTowarow(true);
  artykul->WczytajTowary(nullptr);
  SetActiveControl(EdArtNazwa);
}

// The grid lets go of the query first. The selection list was created without an owner, so it has
// to be freed here, and its pointer to FObecne is cleared before that because the set belongs to
// this form.
TFmTRVFormularzArtykulu::~TFmTRVFormularzArtykulu() {
  if (GrRozmiary) GrRozmiary->SetDataSet(nullptr);
  if (FListaDoWyboru) {
    FListaDoWyboru->TowaryWykluczone = nullptr;
    FreeDataModule(FListaDoWyboru);
  }
  FListaDoWyboru = nullptr;
}

// The cast holds because the constructor takes only a TDmTRVArtykul and hands that same object to
// the base as the element.
TDmTRVArtykul* TFmTRVFormularzArtykulu::GetArtykul() const { return static_cast<TDmTRVArtykul*>(Element); }

TDmTRVListaTowarow* TFmTRVFormularzArtykulu::Rozmiary() { return GetArtykul()->GetListaTowarow(); }

// Created at the first use and then kept until the destructor, so the position keys that
// OdlaczRozmiar sets in it are still there at the next picking.
TDmTRVListaTowarow* TFmTRVFormularzArtykulu::GetListaDoWyboru() {
  if (!FListaDoWyboru) {
    FListaDoWyboru = CreateDataModule<TDmTRVListaTowarow>(nullptr, Wykazy, false);
    FListaDoWyboru->FiltrGrupyDostepny = true;
  }
  return FListaDoWyboru;
}

// Goods are tied to the article by its id (SetArtId), so the actions on sizes wait until the
// article has been stored.
bool TFmTRVFormularzArtykulu::CzyZapisany() { return !Element->CzyNowy(); }

// An inactive query counts as no sizes, so callers can compare a row with the result without
// checking the query themselves.
int TFmTRVFormularzArtykulu::IloscRozmiarow() {
  TKMQuery* q = Rozmiary()->Query;
  return q->GetActive() ? Rozmiary()->GetIlosc() : 0;
}

void TFmTRVFormularzArtykulu::RysujIkone() {
  TFmTRVFormularzElementu::RysujIkone();
  ImageKopia->GetPicture()->Assign(Image->GetPicture());
}

// A replicated article is read-only whatever the rights. A new one needs PrawoDodawania and no
// central control with ZarzTowK set; a missing KontrolaCentralna counts as no such control. A
// stored article needs only PrawoEdycji, and ZarzTowK is not looked at.
bool TFmTRVFormularzArtykulu::CzyEdycja() {
  if (Replikowany) return false;
  const TVelSetOfIntegers* prawa = Wykazy->Baza->GetUprawnienia();
  if (Element->CzyNowy())
    return !(Wykazy->KontrolaCentralna && Wykazy->KontrolaCentralna->ZarzTowK) && prawa->Contains(PrawoDodawania);
  return prawa->Contains(PrawoEdycji);
}

void TFmTRVFormularzArtykulu::UstawTytul() {
  AnsiString t = Element->CzyNowy() ? AnsiString("Nowy artykuł") : "Artykuł [" + IntToStr(Element->GetId()) + "]";
  if (Replikowany) t += " (replikowany z centrali)";
  SetCaption(t);
}

// The button is always shown. A new article counts as changed even before anything is typed.
bool TFmTRVFormularzArtykulu::CzyZastosujWidoczny(bool& zmieniony) {
  zmieniony = Element->CzyNowy() || Element->CzyZmieniony();
  return true;
}

void TFmTRVFormularzArtykulu::PrzedZapisem() {
  // A stored article leaves its own id out of the search, or it would clash with itself at each
  // save; -1 leaves out none. A negative result means that no other article has the name.
  const int pomin = Element->CzyNowy() ? -1 : Element->GetId();
  if (ZnajdzArtykulWgNazwy(Wykazy, GetArtykul()->GetNazwa(), pomin) < 0) return;
  // No is the default button, and any answer but Yes ends in Abort, whose silent exception stops
  // the save without an error message.
  if (Application->MessageBox("Jest już wpisany przynajmniej jeden inny artykuł o tej samej nazwie.\r\n"
                              "Czy na pewno zapisać kolejny artykuł z taką samą nazwą ?\r\n"
                              "Nieunikalne nazwy mogą być przyczyną pomyłek w obsłudze programu...",
                              "Konflikt nazwy artykułu", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
    Abort();
}

void TFmTRVFormularzArtykulu::KontrolkaDoDanych(TWinControl* kontrolka) {
  // The name is taken from the edit box only when editing is allowed, so a read-only form cannot
  // alter the article through it.
  if (kontrolka == EdArtNazwa && CzyEdycja()) GetArtykul()->UstawNazwe(EdArtNazwa->GetText());
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzArtykulu::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == EdArtNazwa) {
    EdArtNazwa->SetText(GetArtykul()->GetNazwa());
    EdArtNazwa->SetEnabled(CzyEdycja());
  } else if (kontrolka == GrRozmiary) {
    GrRozmiary->SetDataSet(Rozmiary()->Query);
    GrRozmiary->Invalidate();
  } else if (kontrolka == HdRozmiary) {
    ObrazkiNaglowka();
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzArtykulu::ObrazkiNaglowka() {
  TDmTRVListaTowarow* l = Rozmiary();
  const AnsiString sort = Trim(l->Sortowanie);
  TMSections* sekcje = HdRozmiary->GetSections();
  int n = 0;
  TMSection* sortowana = nullptr;
  // The first ten active sections show the digit of their Ctrl shortcut: images 1 to 9, then image
  // 0 for the tenth. A section that cannot be clicked gets no digit but still uses up its number,
  // so if the second is such a one, the third still shows 3. GrRozmiaryKeyDown counts the same
  // way, and the two must stay in step.
  for (int i = 0; i < sekcje->GetCount(); ++i) {
    TMSection* s = sekcje->GetSections(i);
    int obraz = -1;
    if (s->GetActive()) {
      ++n;
      if (n <= 10 && s->GetAllowClick()) obraz = n == 10 ? 0 : n;
    }
    s->SetFirstImageIndex(obraz);
    const bool jestSortowana = !sort.empty() && s->HasName(sort);
    // The second image marks the sorted column: 10 for ascending, 11 for descending, -1 for none.
    s->SetSecondImageIndex(jestSortowana ? (l->Rosnaco ? 10 : 11) : -1);
    if (jestSortowana && s->GetActive()) sortowana = s;
  }
  (void)sortowana;
}

void TFmTRVFormularzArtykulu::UstawPrzyciski(TMStatusButtonBar* pasek) {
  const bool edycja = CzyEdycja();
  const bool zapisany = CzyZapisany();
  // Usun and Szczegoly appear only while the grid is the active control. With the grid active but
  // no sizes in it they stay visible and are disabled.
  const bool wSiatce = GetActiveControl() == GrRozmiary;
  const bool sa = IloscRozmiarow() > 0;
  auto ustaw = [pasek](const char* nazwa, bool widoczny, bool wlaczony) {
    // A hidden button is passed as disabled too, whatever the second condition says.
    UstawPrzyciskPaska(pasek, nazwa, widoczny && wlaczony, widoczny);
  };
  ustaw("Dodaj", edycja && zapisany, true);
  ustaw("Usun", wSiatce && edycja && zapisany, sa);
  ustaw("Szczegoly", wSiatce && zapisany, sa);
  ustaw("Odswiez", zapisany, true);
  ustaw("Kolumny", true, true);
  TFmTRVFormularzElementu::UstawPrzyciski(pasek);
}

// Each branch repeats the conditions of UstawPrzyciski, because a call may also come from a double
// click or Enter in the grid. False means that the button was refused; names not known here go on
// to the base class.
bool TFmTRVFormularzArtykulu::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                              bool dozwolony) {
  const bool edycja = CzyEdycja();
  const bool zapisany = CzyZapisany();
  if (przycisk->HasName("Dodaj")) {
    if (!dozwolony || !edycja || !zapisany) return false;
    const TPoint p = StatBar->ClientToScreen(TPoint(0, 0));
    PopMenDodaj->Popup(p.X, p.Y);
    return true;
  }
  if (przycisk->HasName("Usun")) {
    if (!dozwolony || !edycja || !zapisany || IloscRozmiarow() == 0) return false;
    OdlaczRozmiar();
    return true;
  }
  if (przycisk->HasName("Odswiez")) {
    if (!dozwolony || !zapisany) return false;
    OdswiezRozmiary();
    return true;
  }
  if (przycisk->HasName("Szczegoly")) {
    if (!dozwolony || !zapisany || IloscRozmiarow() == 0) return false;
    EdytujRozmiar();
    return true;
  }
  if (przycisk->HasName("Kolumny")) {
    if (!dozwolony) return false;
    bool zmienione = false;
    TMSections* sekcje = HdRozmiary->GetSections();
    {
      // The refresh waits until this block has ended, so EndUpdate has run and the header is in
      // its final layout by then.
      sekcje->BeginUpdate();
      Finally koniec{[sekcje] { sekcje->EndUpdate(); }};
      TDataModulePtr<TDmTRVArtykul> wzor = MakeDataModule<TDmTRVArtykul>(nullptr, Wykazy);
      // A throwaway form on an empty article supplies the default columns to the configuration
      // window, as its header is freshly filled from Kolumny. It is declared after its article and
      // so destroyed before it.
      std::unique_ptr<TFmTRVFormularzArtykulu> projekt(new TFmTRVFormularzArtykulu(nullptr, wzor.get()));
      zmienione = KonfigurujKolumnyWykazu(sekcje, projekt->HdRozmiary->GetSections(), "", nullptr, nullptr);
    }
    if (zmienione) OdswiezRozmiary();
    return true;
  }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVFormularzArtykulu::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrRozmiary) {
    // Enter in the grid opens the details of the row instead of moving the focus on. It goes
    // through the bar's button, so the checks in PrzyciskStatusu apply, and the base class is not
    // called.
    przejdzDalej = false;
    if (TMStatusButton* b = StatBar->FindButton("Szczegoly")) {
      bool obsluzone = false;
      StatBarButtonClick(StatBar, b, obsluzone);
    }
    return;
  }
  TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVFormularzArtykulu::ZapiszUstawieniaTxt(AnsiString klucz) {
  TFmTRVFormularzElementu::ZapiszUstawieniaTxt(klucz);
  ZapiszUkladKolumn(HdRozmiary, klucz, Rozmiary()->Sortowanie, Rozmiary()->Rosnaco, nullptr);
}

void TFmTRVFormularzArtykulu::WczytajUstawieniaTxt(AnsiString klucz) {
  TFmTRVFormularzElementu::WczytajUstawieniaTxt(klucz);
  // The sort goes through local copies that start from the current values. A loaded column may be
  // hidden or not clickable; the refresh at the end replaces such a choice.
  AnsiString sort = Rozmiary()->Sortowanie;
  bool rosnaco = Rozmiary()->Rosnaco;
  WczytajUkladKolumn(HdRozmiary, klucz, sort, rosnaco, true);
  Rozmiary()->Sortowanie = sort;
  Rozmiary()->Rosnaco = rosnaco;
  OdswiezRozmiary();
}

// ---------------------------------------------------------------- the sizes

void TFmTRVFormularzArtykulu::PokazSzczegolyWiersza(int wiersz) {
  if (wiersz < 0 || wiersz >= IloscRozmiarow()) return;
  // The list must stand on this row before the button is pressed, because EdytujRozmiar takes the
  // id from the list's current row.
  Rozmiary()->UstawIndeks(wiersz);
  if (TMStatusButton* b = StatBar->FindButton("Szczegoly")) {
    bool obsluzone = false;
    StatBarButtonClick(StatBar, b, obsluzone);
  }
}

void TFmTRVFormularzArtykulu::EdytujRozmiar() {
  const int towId = Rozmiary()->GetId();
  if (towId < 0) return;
  TDataModulePtr<TDmTRVTowar> towar = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
  towar->Wczytaj(towId);
  if (towar->Edytuj()) OdswiezRozmiary();
}

void TFmTRVFormularzArtykulu::OdlaczRozmiar() {
  const int towId = Rozmiary()->GetId();
  if (towId < 0) return;
  if (Application->MessageBox("Czy na pewno usunąć ten towar z listy rozmiarów artykułu ?\r\n"
                              "Uwaga: towar pozostanie w liście towarów !",
                              "Usuwanie rozmiaru z listy", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  TDmTRVListaTowarow* wybor = GetListaDoWyboru();
  // The selection list gets the detached good as its position, in the same form of -1 and an id
  // that OdswiezRozmiaryKrok uses for a single row.
  wybor->PozycjaKlucz1 = -1;
  wybor->PozycjaKlucz2 = towId;
  GetArtykul()->OdlaczTowar(towId);
  OdswiezRozmiary();
}

bool TFmTRVFormularzArtykulu::UstalKolumnyRozmiarow() {
  TTRVKolumnyListyTowarow kody = KodyWidocznychKolumn(HdRozmiary, Kolumny, Wykazy->Baza->GetUprawnienia());
  int ilosc = 0;
  // In the head office of a network code 3, the CKU column's code in Kolumny, is worked out even
  // when that column is hidden.
  if (Wykazy->CzyCentralaSieci(ilosc, false)) kody.set(3);
  TDmTRVListaTowarow* l = Rozmiary();
  if (kody == l->KolumnyDoWyliczenia) return false;
  l->KolumnyDoWyliczenia = kody;
  return true;
}

void TFmTRVFormularzArtykulu::OdswiezRozmiary() {
  TDmTRVListaTowarow* l = Rozmiary();
  const AnsiString sort = Trim(l->Sortowanie);
  // A sort by a missing, hidden or unclickable column is dropped and the first active clickable
  // column is taken, ascending. If the user hides Kod while sorting by it and Nazwa is the first
  // such column, the list is sorted by Nazwa.
  if (!sort.empty()) {
    TMSection* s = HdRozmiary->FindSection(sort);
    if (!s || !s->GetActive() || !s->GetAllowClick()) l->Sortowanie.clear();
  }
  if (Trim(l->Sortowanie).empty()) {
    for (int i = 0; i < HdRozmiary->GetActiveSectionCount(); ++i) {
      TMSection* s = HdRozmiary->GetActiveSections(i);
      if (s->GetAllowClick() && !Trim(s->GetName()).empty()) {
        l->UstawSortowanie(Trim(s->GetName()));
        l->Rosnaco = true;
        break;
      }
    }
  }
  // The header images and the set of columns to work out come after the sort is settled and before
  // the reload, so that both match the rows about to be read.
  ObrazkiNaglowka();
  UstalKolumnyRozmiarow();
  TKMQuery* q = l->Query;
  // Each way out must call EndScrollUpdate once. After a failure the buttons and the grid are
  // still brought up to date before the exception goes on.
  q->BeginScrollUpdate();
  try {
    UruchomZPostepem(Wykazy, false, nullptr, [this](TFmTRVProgress* p) { OdswiezRozmiaryKrok(p); });
  } catch (...) {
    q->EndScrollUpdate();
    UstawStan();
    GrRozmiary->Invalidate();
    throw;
  }
  q->EndScrollUpdate();
  UstawStan();
  DaneDoKontrolki(GrRozmiary);
}

void TFmTRVFormularzArtykulu::OdswiezRozmiaryKrok(TFmTRVProgress* postep) {
  if (postep) postep->UstawTekst1("Odświeżanie bufora towarów");
  Wykazy->BuforTowarow->WczytajZmiany(RaportPostepuBufora, postep);
  TDmTRVListaTowarow* l = Rozmiary();
  l->UstawPostep(postep);
  // The progress window serves only this step, so the list must drop its pointer even when loading
  // throws.
  Finally koniec{[l] { l->UstawPostep(nullptr); }};
  if (postep) {
    postep->UstawTekst1("Trwa odświeżanie listy");
    postep->UstawTekst2(GetCaption());
  }
  // A position set beforehand wins; otherwise the current row's id is remembered. The keys are
  // cleared before loading, so a position set from outside works for one refresh only.
  int k1 = l->PozycjaKlucz1, k2 = l->PozycjaKlucz2;
  if (k2 < 0 && l->Query->GetActive() && l->GetIlosc() > 0) {
    k1 = -1;
    k2 = l->GetId();
  }
  const int staryIndeks = l->Query->GetActive() ? l->GetIndeks() : 0;
  l->PozycjaKlucz1 = l->PozycjaKlucz2 = -1;
  GetArtykul()->WczytajTowary(nullptr);
  // When the remembered good is gone, the old index is clamped to the new list. With the last of
  // five rows detached, index 4 becomes min(4, 3) = 3, the new last row. An empty list is left
  // without a position.
  if (l->GetIlosc() > 0 && !(k2 >= 0 && k1 < 0 && l->Znajdz(k2, k1)))
    l->UstawIndeks(std::min(std::max(staryIndeks, 0), l->GetIlosc() - 1));
}

// ---------------------------------------------------------------- adding

void TFmTRVFormularzArtykulu::DodajNowyClick(TObject*) {
  if (!CzyEdycja() || !CzyZapisany()) return;
  DodajRozmiaryArtykulu(GetArtykul());
  OdswiezRozmiary();
}

void TFmTRVFormularzArtykulu::DodajZListyClick(TObject*) {
  if (!CzyEdycja() || !CzyZapisany()) return;
  TMCfgParam* p0 = Wykazy->GetParam(0, false);
  TMCfgParam* p24 = Wykazy->GetParam(24, false);
  const bool brutto = p0 && p0->GetAsInteger() != 0;
  const int rodzaj = Wykazy->Baza->RodzajProgramu();
  const bool przecena = p24 && p24->GetAsInteger() != 0 && (rodzaj == 3 || rodzaj == 5 || rodzaj == 13);

  // The excluded ids live in a member, not in a local set, because the selection list keeps the
  // pointer after this method returns.
  TVelSetOfIntegers& obecne = *FObecne;
  obecne.Clear();
  Rozmiary()->GetIdy(&obecne);
  TDmTRVListaTowarow* wybor = GetListaDoWyboru();
  wybor->TowaryWykluczone = &obecne;
  TVelSetOfIntegers wybrane(MaxRozmiarow);
  if (obecne.GetCount() == 0) {
    if (Application->MessageBox(
            "W artykule nie ma jeszcze ani jednego rozmiaru.\r\n"
            "Wybrany z listy towar będzie więc wzorcem pól wspólnych artykułu dla później dodanych rozmiarów.\r\n"
            "Dlatego teraz można wybrać tylko jeden towar. Przy dodawaniu kolejnych rozmiarów do artykułu,\r\n"
            "w którym są już jakieś rozmiary, będzie można wybrać z listy więcej niż jeden towar.\r\n",
            "Pierwszy rozmiar", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
      return;
    int id = -1;
    // Only one good may be chosen for an empty article, since it becomes the pattern for later
    // sizes. Cancelling leaves everything as it was.
    if (!wybor->Wybierz(nullptr, &id) || id < 0) return;
    wybrane.Add(id);
  } else {
    if (!wybor->WybierzWiele(&wybrane, false) || wybrane.GetCount() == 0) return;
  }
  // The limit is checked before anything is stored, and the whole choice is refused: 97 present
  // and 3 chosen pass, 98 and 3 do not.
  if (wybrane.GetCount() + obecne.GetCount() > MaxRozmiarow) {
    Application->MessageBox("W artykule nie powinno być zbyt wiele rozmiarów, gdyż spowodowałoby to spadek "
                            "wydajności programu.\r\n"
                            "W programie jest ograniczenie do 100 rozmiarów dla jednego artykułu.",
                            "Za dużo towarów", MB_OK | MB_ICONWARNING);
    return;
  }
  // For the first size the pattern stays null: no shared fields are copied, the new price equals
  // the old one and no repricing is written.
  TDataModulePtr<TDmTRVTowar> wzor;
  TTRVPolaArtykulu pola;
  TTRVAtrybutyReplikacji zBlokada, zawsze;
  if (obecne.GetCount() > 0) {
    wzor = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
    wzor->Wczytaj(obecne.GetValues(0));
    pola = PolaWspolneArtykulu(Wykazy);
    ZbioryAtrybutowReplikacji(Wykazy, zBlokada, zawsze);
  }
  // The price is compared as gross or net according to the setting, each time with the good's own
  // VAT rate. If copying changes the rate from 23% to 8%, a net 10.00 goes from 12.30 to 10.80
  // gross and counts as a change; compared as net it does not.
  auto cena = [brutto](TDmTRVTowar* t) {
    const Extended netto = t->GetCenaDet();
    return TxfTools::Round(brutto ? BruttoZNetto(t->GetStawka(), netto) : netto, 2);
  };
  // Each good has its own transaction, so those committed before a failure stay in the article.
  // The list is therefore read again before the exception goes on.
  try {
    for (int i = 0; i < wybrane.GetCount(); ++i) {
      TDataModulePtr<TDmTRVTowar> t = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
      t->Wczytaj(wybrane.GetValues(i));
      // The size, its old-price notes and its repricing are stored together.
      TTRVTransakcja transakcja(Wykazy->Baza);
      t->SetArtId(GetArtykul()->GetId());
      // Both old prices must be taken before KopiujPolaZTowaru, which may overwrite the price or
      // the rate they come from. This one is the unrounded net price, whatever the comparison
      // uses.
      const Extended cenaPrzed = t->GetCenaDet();
      const Extended staraCena = cena(t.get());
      Extended nowaCena = staraCena;
      bool zmieniono = false, stareCeny = false, staraCenaZak = false;
      if (wzor) {
        t->KopiujPolaZTowaru(pola, wzor.get(), zBlokada, zawsze, zmieniono, stareCeny, staraCenaZak);
        nowaCena = cena(t.get());
      }
      t->Zapisz();
      if (stareCeny) t->GetStareCeny()->Zapisz(Wykazy, t->GetId(), true);
      if (staraCenaZak) t->GetStaraCenaZak()->Zapisz(Wykazy, t->GetId(), true);
      if (przecena && TxfTools::Round(staraCena - nowaCena, 2) != 0) ZapiszPrzeceneZKarty(Wykazy, t.get(), cenaPrzed);
      transakcja.Zatwierdz();
    }
  } catch (...) {
    OdswiezRozmiary();
    throw;
  }
  OdswiezRozmiary();
}

// ---------------------------------------------------------------- grid and header

void TFmTRVFormularzArtykulu::HdRozmiarySectionClick(TMMaster*, TMSection* sekcja, TMouseButton przycisk,
                                                     TShiftState) {
  if (przycisk != mbLeft || !sekcja) return;
  TDmTRVListaTowarow* l = Rozmiary();
  const AnsiString staraKolumna = Trim(l->Sortowanie);
  const bool staryKierunek = l->Rosnaco;
  const AnsiString nazwa = Trim(sekcja->GetName());
  if (nazwa.empty()) return;
  if (CompareText(nazwa, staraKolumna) == 0) {
    l->Rosnaco = !l->Rosnaco;
  } else {
    l->UstawSortowanie(nazwa);
    // UstawSortowanie may leave the column as it was, so the direction is reset to ascending only
    // when the column has really changed. The list is reloaded only if the column or the direction
    // differs from before.
    if (CompareText(Trim(l->Sortowanie), staraKolumna) != 0) l->Rosnaco = true;
  }
  if (CompareText(Trim(l->Sortowanie), staraKolumna) != 0 || l->Rosnaco != staryKierunek) OdswiezRozmiary();
}

void TFmTRVFormularzArtykulu::GrRozmiaryKeyDown(TObject*, WORD& klawisz, TShiftState shift) {
  if (!shift.Contains(ssCtrl) || shift.Contains(ssShift) || shift.Contains(ssAlt)) return;
  if (klawisz < '0' || klawisz > '9') return;
  // Ctrl+1 to Ctrl+9 sort by the first nine active columns and Ctrl+0 by the tenth; Ctrl+3 takes
  // GetActiveSections(2). The key is used up even when there is no such column. Digits of the
  // numeric keypad have other key codes and are not caught.
  const int numer = klawisz == '0' ? 10 : klawisz - '0';
  klawisz = 0;
  if (numer > HdRozmiary->GetActiveSectionCount()) return;
  TMSection* s = HdRozmiary->GetActiveSections(numer - 1);
  if (s->GetAllowClick()) HdRozmiarySectionClick(HdRozmiary, s, mbLeft, TShiftState());
}

void TFmTRVFormularzArtykulu::GrRozmiaryGetImages(TMCustomGrid*, int wiersz, int& obraz, int& maska) {
  TKMQuery* q = Rozmiary()->Query;
  if (!q->GetActive() || wiersz < 0 || wiersz >= q->GetCount()) return;
  // Fields are read at the query's position, so it is first moved to the row being painted. For a
  // row out of range the outputs stay as they came.
  q->SetPosition(wiersz);
  const int typ = q->FieldByName("TypTowaru")->GetAsInteger();
  // Type 1 gives image 6, types 2 and 3 give image 7 and the rest image 5. Mask 0 is laid over
  // goods that are not active; -1 means no mask.
  obraz = typ == 1 ? 6 : (typ == 2 || typ == 3) ? 7 : 5;
  maska = q->FieldByName("Aktywny")->GetAsInteger() == 0 ? 0 : -1;
}
