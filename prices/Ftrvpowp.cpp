/*
 * Shows the goods that also stand on other promotions at the same time and lets the user mark the
 * ones to drop before the schedule is saved. PokazPowtorzonePromocje fills the dialog's fields,
 * restores the saved layout, calls Przygotuj and returns the modal result. Purchase and sale rows
 * have a grid each, but their handlers are shared and told apart by the zakup flag. Marks live in
 * the list records; the closing commands gather them into the caller's two sets of goods ids,
 * which Anuluj empties again.
 */
#include "prices/Ftrvpowp.h"

#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvform.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// TColor keeps blue in the high byte and red in the low one, so 0xFFFFCC is a light cyan and not a
// yellow. The two light colours are for ordinary rows, the other two for the selected row.
const TColor kJasnyCyjan = static_cast<TColor>(0xFFFFCC);     // RGB 204, 255, 255
const TColor kCiemnyTurkus = static_cast<TColor>(0x444400);   // RGB 0, 68, 68
const TColor kJasnyCzerwony = static_cast<TColor>(0x8888FF);  // RGB 255, 136, 136
const TColor kCzerwony = static_cast<TColor>(0x2222FF);       // RGB 255, 34, 34

const char* const kKluczOkna = "Okna\\PowtorzonePromocje";

// Both headers are built from this one table. The names are keys: GetText, GetColors,
// GetCheckState and the layout code look columns up by them, so a name changed here alone loses
// its text, colour or saved width.
const TTRVKolumnaNaglowka Kolumny[] = {
    {"Lp", "Nr poz.", 50, maRightBottom, true},
    {"Towar", "Towar", 200, maLeftTop, true},
    {"Kod", "Kod", 100, maLeftTop, true},
    {"TypCeny", "Typ ceny", 80, maLeftTop, true},
    {"Cena", "Z bieżącego HZC", 110, maRightBottom, true},
    {"Separator", " ", 20, maLeftTop, true},
    {"InnaCena", "Zaplanowana na innym HZC", 170, maRightBottom, true},
    {"HarmNazwa", "[HarmId]  Nazwa HZC", 200, maLeftTop, true},
    {"CzasPromocji", "Czas promocji", 230, maLeftTop, true},
};

// The sections whose widths the layout keeps, after the panel height.
const char* const SekcjeUkladu[] = {"Lp", "Towar", "TypCeny", "Cena", "InnaCena", "HarmNazwa", "CzasPromocji"};

AnsiString Cena(Extended c) { return c > -0.9 ? AnsiString(FormatFloat("0.00", c)) : AnsiString(); }

// A difference of a grosz or more; a missing price (-1) counts as a value.
bool Rozne(Extended a, Extended b) { return std::fabs(static_cast<double>(a - b)) >= 0.01 - 1e-9; }

// Rows outside the list give null, -1 included; PierwszyTowaru and KeyDown count on that when they
// ask for the row above the first.
TTRVPromocjaTowaru* Element(TList* lista, int i) {
  return lista && i >= 0 && i < lista->GetCount() ? static_cast<TTRVPromocjaTowaru*>(lista->Get(i)) : nullptr;
}

bool MaWiersze(TList* lista) { return lista && lista->GetCount() > 0; }

}  // namespace

// ---------------------------------------------------------------- texts and order

AnsiString TekstDatyGodziny(TDateTime data) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d:%02d", static_cast<int>(HourOf(data)), static_cast<int>(MinuteOf(data)));
  return TdtTools::ToString(data, 1) + " " + b;
}

AnsiString TekstCzasuPromocji(const TTRVPromocjaTowaru* p) {
  return TekstDatyGodziny(p->WaznyOd) + " - " + TekstDatyGodziny(p->WaznyDo);
}

AnsiString TekstWpisu(const TTRVPromocjaTowaru* p) { return "[" + IntToStr(p->HarmId) + "] " + p->Nazwa; }

// Order for sorting a list of promotions: by goods position, then by start time. PierwszyTowaru
// compares neighbours, so the rows of one goods item must stand together; the dialog shows the
// lists as they come and does not sort them.
int PorownajPromocje(void* a, void* b) {
  const auto* p = static_cast<const TTRVPromocjaTowaru*>(a);
  const auto* q = static_cast<const TTRVPromocjaTowaru*>(b);
  if (p->Pozycja != q->Pozycja) return p->Pozycja < q->Pozycja ? -1 : 1;
  if (p->WaznyOd != q->WaznyOd) return p->WaznyOd < q->WaznyOd ? -1 : 1;
  return 0;
}

// ---------------------------------------------------------------- the dialog

TFmTRVPowtorzonePromocje::TFmTRVPowtorzonePromocje(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  SetName("FmTRVPowtorzonePromocje");
  SetCaption("Towary na innych promocjach");
  SetBorderStyle(bsSizeable);
  SetClientWidth(1000);
  SetClientHeight(560);
  GetConstraints()->SetMinWidth(635);
  GetConstraints()->SetMinHeight(400);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  auto przycisk = [przyciski](const char* nazwa, const char* napis, WORD klawisz) {
    TMStatusButton* b = przyciski->Add();
    b->SetName(nazwa);
    b->SetText(napis);
    b->SetShortCut(ShortCut(klawisz, {}));
    return b;
  };
  // PrzyciskStatusu knows the commands by these names, not by their captions. The three that close
  // the window give modal result 1 (OK), 4 (UsunIWroc) and 2 (Anuluj).
  przycisk("OK", "Usuń zaznaczone i kontynuuj zapis", VK_F2);
  przycisk("UsunIWroc", "Usuń zaznaczone i wróć do edycji hzc", VK_F3);
  przycisk("Anuluj", "Powrót do edycji promocji", VK_ESCAPE);
  // The marking keys have no room on the bar beside the three long commands.
  przycisk("Zaznacz", "Zaznacz wszystkie", VK_INSERT)->SetVisible(false);
  przycisk("Odznacz", "Odznacz wszystkie", VK_DELETE)->SetVisible(false);
  przyciski->EndUpdate();

  // The form owns the panel. Top is set before the alignment because controls aligned to the same
  // edge stack by position: 0, 50, 72 and 94 put the heading, the two time bars and the purchase
  // list in this order.
  auto panel = [this](TWinControl* rodzic, const char* nazwa, TAlign align, int gora, int wysokosc) {
    auto* p = new TPanel(this);
    p->SetName(nazwa);
    p->SetParent(rodzic);
    p->SetBevelOuter(bvNone);
    p->SetCaption("");
    p->SetTop(gora);
    p->SetHeight(wysokosc);
    p->SetAlign(align);
    return p;
  };

  PanGora = panel(this, "PanGora", alTop, 0, 50);
  LblInfo1 = NowaEtykieta(this, PanGora, "LblInfo1", "Wykryto towary znajdujące się na innych promocjach w tym samym czasie:", 8, 6);
  LblNazwaOpis = NowaEtykieta(this, PanGora, "LblNazwaOpis", "Nazwa promocji:", 8, 28);
  LblNazwaPromocji = NowaEtykieta(this, PanGora, "LblNazwaPromocji", "", 120, 28);
  LblNazwaPromocji->GetFont()->SetStyle({fsBold});
  LblNazwaPromocji->GetFont()->SetColor(clBlue);

  auto czas = [&](int numer, int gora, TPanel*& pan, TLabel*& lblCzas, TLabel*& od, TLabel*& doCzasu) {
    const std::string n = std::to_string(numer);
    pan = panel(this, numer == 1 ? "PanCzasPormocji1" : "PanCzasPromocji2", alTop, gora, 22);
    lblCzas = NowaEtykieta(this, pan, ("LblCzas" + n).c_str(), "Czas promocji:", 8, 2);
    NowaEtykieta(this, pan, ("LblOd" + n).c_str(), "od", 140, 2);
    od = NowaEtykieta(this, pan, ("LblCzasPromocjiOd" + n).c_str(), "", 162, 2);
    od->GetFont()->SetStyle({fsBold});
    NowaEtykieta(this, pan, ("LblDo" + n).c_str(), "do", 300, 2);
    doCzasu = NowaEtykieta(this, pan, ("LblCzasPromocjiDo" + n).c_str(), "", 322, 2);
    doCzasu->GetFont()->SetStyle({fsBold});
  };
  czas(1, 50, PanCzasPormocji1, LblCzas1, LblCzasPromocjiOd1, LblCzasPromocjiDo1);
  czas(2, 72, PanCzasPromocji2, LblCzas2, LblCzasPromocjiOd2, LblCzasPromocjiDo2);

  // Builds one half of the window: title, header and grid. The handlers outlive this call, so they
  // take zakup by value; a captured reference to the argument would dangle.
  auto lista = [&](bool zakup, TPanel*& pan, TMHeader*& naglowek, TMTextGrid*& siatka) {
    pan = zakup ? panel(this, "PanPromocjeZak", alTop, 94, 200) : panel(this, "PanPromocjeSp", alClient, 300, 200);
    TPanel* tytul = panel(pan, zakup ? "PanTytulZak" : "PanTytulSp", alTop, 0, 21);
    tytul->SetCaption(zakup ? "Promocje zakupu" : "Promocje sprzedaży");
    tytul->SetBevelOuter(bvLowered);
    tytul->GetFont()->SetStyle({fsBold});
    naglowek = new TMHeader(this);
    naglowek->SetName(zakup ? "HPromZak" : "HPromSp");
    naglowek->SetParent(pan);
    naglowek->SetTop(21);
    naglowek->SetAlign(alTop);
    naglowek->SetFloatingTitles(true);
    DodajKolumnyWykazu(naglowek, Kolumny);
    TMSection* separator = naglowek->SectionByName("Separator");
    separator->SetMinSize(20);
    separator->SetMaxSize(20);
    naglowek->OnSectionResize = [this, zakup](TMMaster*, TMSection* s) { SectionResize(zakup, s); };
    siatka = NowaSiatka<TMTextGrid>(this, pan, zakup ? "GrPromZak" : "GrPromSp", alClient);
    siatka->SetTabStop(true);
    siatka->SetHeader(naglowek);
    siatka->SetStyle(mgsRowSelect);
    siatka->OnGetText = [this, zakup](TMCustomGrid*, int c, int r, AnsiString& t) { GetText(zakup, c, r, t); };
    siatka->OnGetColors = [this, zakup](TMCustomGrid*, int c, int r, TColor& bg, TColor& fg, bool hl) {
      GetColors(zakup, c, r, bg, fg, hl);
    };
    siatka->OnGetEditStyle = [this, zakup](TMCustomGrid*, int c, int r, TMEditStyle& es, bool& a) {
      GetEditStyle(zakup, c, r, es, a);
    };
    siatka->OnGetCheckState = [this, zakup](TMCustomGrid*, int c, int r, bool& ch, bool& en) {
      GetCheckState(zakup, c, r, ch, en);
    };
    siatka->OnButtonClick = [this, zakup](TMCustomGrid*, int c, int r, bool& d) { ButtonClick(zakup, c, r, d); };
    siatka->OnKeyDown = [this, zakup](TObject*, WORD& k, TShiftState sh) { KeyDown(zakup, k, sh); };
  };
  lista(true, PanPromocjeZak, HPromZak, GrPromZak);
  // Top 296 places the splitter under the purchase panel, which ends at 94 + 200 = 294, and above
  // the sale panel at 300.
  Spliter = new TSplitter(this);
  Spliter->SetName("Spliter");
  Spliter->SetParent(this);
  Spliter->SetTop(296);
  Spliter->SetHeight(4);
  Spliter->SetAlign(alTop);
  Spliter->SetMinSize(60);
  Spliter->SetResizeControl(PanPromocjeZak);
  lista(false, PanPromocjeSp, HPromSp, GrPromSp);
  // A sale row is four lines high, one for each price kind GetText prints; a purchase row has a
  // single price.
  GrPromSp->SetLinesPerRow(4);
}

TTRVPromocjaTowaru* TFmTRVPowtorzonePromocje::Rekord(bool zakup, int wiersz) {
  return Element(zakup ? ListaZak : ListaSp, wiersz);
}

// Several rows may belong to one goods item, one per other promotion. With positions 3, 3, 5 the
// rows 0 and 2 are first ones and carry the number, the name and the check box.
bool TFmTRVPowtorzonePromocje::PierwszyTowaru(bool zakup, int wiersz) {
  TTRVPromocjaTowaru* p = Rekord(zakup, wiersz);
  TTRVPromocjaTowaru* poprzedni = Rekord(zakup, wiersz - 1);
  return p && (!poprzedni || poprzedni->Pozycja != p->Pozycja);
}

AnsiString TFmTRVPowtorzonePromocje::KolumnaZak(int kolumna) {
  if (kolumna < 0 || kolumna >= HPromZak->GetActiveSectionCount()) return "";
  return HPromZak->GetActiveSections(kolumna)->GetName();
}

AnsiString TFmTRVPowtorzonePromocje::KolumnaSp(int kolumna) {
  if (kolumna < 0 || kolumna >= HPromSp->GetActiveSectionCount()) return "";
  return HPromSp->GetActiveSections(kolumna)->GetName();
}

// Compares down to the minute because the labels show no seconds: 10:00:05 and 10:00:50 count as
// the same, and one time bar is then enough.
bool TFmTRVPowtorzonePromocje::CzyTenSamCzas() {
  auto minuta = [](TDateTime a, TDateTime b) {
    return DateOf(a) == DateOf(b) && HourOf(a) == HourOf(b) && MinuteOf(a) == MinuteOf(b);
  };
  return minuta(ZakupOd, SprzedazOd) && minuta(ZakupDo, SprzedazDo);
}

// Needs the lists, the times and the name set beforehand. The layout list holds the purchase
// panel's height at index 0 and up to seven widths after it, in the order PobierzUklad writes; an
// empty or null list leaves the built-in sizes.
void TFmTRVPowtorzonePromocje::Przygotuj(TVelListOfIntegers* uklad) {
  const int ile = uklad ? uklad->GetCount() : 0;
  int wysokosc = -1;
  if (ile > 0) wysokosc = uklad->GetValues(0);
  // The limit of 7 keeps i - 1 inside SekcjeUkladu even for a longer list; a shorter one sets just
  // the widths it has.
  for (int i = 1; i < ile && i <= 7; ++i) {
    const char* nazwa = SekcjeUkladu[i - 1];
    const int szerokosc = uklad->GetValues(i);
    if (TMSection* s = HPromZak->FindSection(nazwa)) s->SetSize(szerokosc);
    if (TMSection* s = HPromSp->FindSection(nazwa); s && s->GetActive()) s->SetSize(szerokosc);
  }

  PanCzasPromocji2->SetVisible(false);
  LblCzas1->SetCaption("Czas promocji:");
  LblNazwaPromocji->SetCaption(NazwaPromocji);
  if (!Sklepy.empty())
    LblInfo1->SetCaption("Wykryto towary znajdujące się na innych promocjach dla wybranych sklepów w tym samym czasie");

  auto czas = [](TLabel* od, TLabel* doCzasu, TDateTime a, TDateTime b) {
    od->SetCaption(TekstDatyGodziny(a));
    doCzasu->SetCaption(TekstDatyGodziny(b));
  };
  // Three cases: both lists have rows, only the purchases do, or else the sales get the window.
  // The splitter and the saved height matter in the first alone; in the other two one panel is
  // hidden and the remaining one fills the space.
  if (MaWiersze(ListaZak) && MaWiersze(ListaSp)) {
    GrPromZak->SetRows(ListaZak->GetCount());
    GrPromSp->SetRows(ListaSp->GetCount());
    if (wysokosc >= 0) PanPromocjeZak->SetHeight(wysokosc);
    if (CzyTenSamCzas()) {
      czas(LblCzasPromocjiOd1, LblCzasPromocjiDo1, SprzedazOd, SprzedazDo);
    } else {
      PanCzasPromocji2->SetVisible(true);
      LblCzas1->SetCaption("Czas promocji zak:");
      czas(LblCzasPromocjiOd1, LblCzasPromocjiDo1, ZakupOd, ZakupDo);
      LblCzas2->SetCaption("Czas promocji sp:");
      czas(LblCzasPromocjiOd2, LblCzasPromocjiDo2, SprzedazOd, SprzedazDo);
    }
    SetActiveControl(GrPromZak);
  } else if (MaWiersze(ListaZak)) {
    GrPromZak->SetRows(ListaZak->GetCount());
    PanPromocjeSp->SetVisible(false);
    Spliter->SetVisible(false);
    PanPromocjeZak->SetAlign(alClient);
    czas(LblCzasPromocjiOd1, LblCzasPromocjiDo1, ZakupOd, ZakupDo);
    SetActiveControl(GrPromZak);
  } else {
    PanPromocjeZak->SetVisible(false);
    Spliter->SetVisible(false);
    GrPromSp->SetLinesPerRow(4);
    GrPromSp->SetRows(ListaSp ? ListaSp->GetCount() : 0);
    czas(LblCzasPromocjiOd1, LblCzasPromocjiDo1, SprzedazOd, SprzedazDo);
    SetActiveControl(GrPromSp);
  }
}

// Counterpart of Przygotuj. A section that is not found still adds a 0, so the widths after it
// keep their places. The purchase header speaks for both, as SectionResize copies widths from one
// to the other.
void TFmTRVPowtorzonePromocje::PobierzUklad(TVelListOfIntegers* uklad) {
  uklad->Clear();
  uklad->Add(PanPromocjeZak->GetHeight());
  for (const char* nazwa : SekcjeUkladu) {
    TMSection* s = HPromZak->FindSection(nazwa);
    uklad->Add(s ? s->GetSize() : 0);
  }
}

// ---------------------------------------------------------------- cells

void TFmTRVPowtorzonePromocje::GetText(bool zakup, int kolumna, int wiersz, AnsiString& tekst) {
  tekst = "";
  TTRVPromocjaTowaru* p = Rekord(zakup, wiersz);
  if (!p) return;
  const AnsiString k = zakup ? KolumnaZak(kolumna) : KolumnaSp(kolumna);
  const bool pierwszy = PierwszyTowaru(zakup, wiersz);
  const int linia = zakup ? 0 : GrPromSp->CurrentLine;
  if (!zakup && (k == "TypCeny" || k == "Cena" || k == "InnaCena")) {
    static const char* const Typy[] = {"Cena det.", "Cena hurt.", "Cena dod.", "Cena noc."};
    const Extended ceny[] = {p->CenaDet, p->CenaHurt, p->CenaDod, p->CenaNoc};
    const Extended inne[] = {p->InnaCenaDet, p->InnaCenaHurt, p->InnaCenaDod, p->InnaCenaNoc};
    if (linia < 0 || linia > 3) return;
    tekst = k == "TypCeny" ? AnsiString(Typy[linia]) : Cena(k == "Cena" ? ceny[linia] : inne[linia]);
    return;
  }
  // The remaining columns of a sale row have text on the top line alone; otherwise the name would
  // be printed four times.
  if (linia != 0) return;
  if (k == "Lp") {
    if (pierwszy) tekst = IntToStr(p->Pozycja + 1);
  } else if (k == "Towar") {
    if (pierwszy) tekst = p->NazwaTowaru;
  } else if (k == "Kod") {
    if (pierwszy) tekst = p->Kod;
  } else if (k == "TypCeny") {
    if (pierwszy) tekst = "Cena zak.";
  } else if (k == "Cena") {
    // In purchase records CenaDet holds the purchase price, to match the caption Cena zak. above;
    // sale rows have returned earlier and do not get here.
    if (pierwszy) tekst = Cena(p->CenaDet);
  } else if (k == "InnaCena") {
    tekst = Cena(p->InnaCenaDet);
  } else if (k == "HarmNazwa") {
    tekst = TekstWpisu(p);
  } else if (k == "CzasPromocji") {
    tekst = TekstCzasuPromocji(p);
  }
}

void TFmTRVPowtorzonePromocje::GetColors(bool zakup, int kolumna, int wiersz, TColor& tlo, TColor& pismo,
                                         bool zaznaczony) {
  TTRVPromocjaTowaru* p = Rekord(zakup, wiersz);
  if (!p) return;
  const AnsiString k = zakup ? KolumnaZak(kolumna) : KolumnaSp(kolumna);
  if (k == "Separator") {
    // Background and text get the same colour, so a selected row shows a plain gap here as well.
    tlo = pismo = clBtnFace;
    return;
  }
  if (k != "HarmNazwa" && k != "InnaCena" && k != "CzasPromocji") return;
  tlo = zaznaczony ? kCiemnyTurkus : kJasnyCyjan;
  if (k != "InnaCena") return;
  // The line being drawn plays no part here: one differing price of the four colours the InnaCena
  // cell of a sale row on all its lines. 9.99 against 9.98 differs, and so does a missing price
  // (-1) against 0.
  const bool rozne = zakup ? Rozne(p->CenaDet, p->InnaCenaDet)
                           : Rozne(p->CenaDet, p->InnaCenaDet) || Rozne(p->CenaHurt, p->InnaCenaHurt) ||
                                 Rozne(p->CenaDod, p->InnaCenaDod) || Rozne(p->CenaNoc, p->InnaCenaNoc);
  if (!rozne) return;
  tlo = zaznaczony ? kCzerwony : kJasnyCzerwony;
  pismo = zaznaczony ? clWhite : clBlack;
}

void TFmTRVPowtorzonePromocje::GetEditStyle(bool zakup, int kolumna, int wiersz, TMEditStyle& styl, bool& edycja) {
  edycja = false;
  styl = mesStatic;
  const AnsiString k = zakup ? KolumnaZak(kolumna) : KolumnaSp(kolumna);
  if (k == "Lp" && PierwszyTowaru(zakup, wiersz)) styl = mesLeftCheck;
}

void TFmTRVPowtorzonePromocje::GetCheckState(bool zakup, int kolumna, int wiersz, bool& zaznaczony, bool& dostepny) {
  zaznaczony = dostepny = false;
  const AnsiString k = zakup ? KolumnaZak(kolumna) : KolumnaSp(kolumna);
  if (k != "Lp" || !PierwszyTowaru(zakup, wiersz)) return;
  zaznaczony = Rekord(zakup, wiersz)->Zaznaczony;
  dostepny = true;
}

// A mark belongs to the goods item, not to the row: the rows with the same id in this list are set
// together, so the check box, the space key and ZbierzZaznaczone agree whichever row they look at.
// The other list is not touched, even when it holds the same goods.
void TFmTRVPowtorzonePromocje::ZaznaczTowar(bool zakup, int towId, bool wartosc) {
  TList* lista = zakup ? ListaZak : ListaSp;
  for (int i = 0; lista && i < lista->GetCount(); ++i)
    if (TTRVPromocjaTowaru* p = Element(lista, i); p->TowId == towId) p->Zaznaczony = wartosc;
  (zakup ? GrPromZak : GrPromSp)->Invalidate();
}

void TFmTRVPowtorzonePromocje::ButtonClick(bool zakup, int kolumna, int wiersz, bool& wcisniety) {
  const AnsiString k = zakup ? KolumnaZak(kolumna) : KolumnaSp(kolumna);
  if (k != "Lp" || !PierwszyTowaru(zakup, wiersz)) return;
  ZaznaczTowar(zakup, Rekord(zakup, wiersz)->TowId, wcisniety);
}

// Lets a plain space toggle the mark from the lower rows of a goods item, which have no check box
// of their own.
void TFmTRVPowtorzonePromocje::KeyDown(bool zakup, WORD& Key, TShiftState Shift) {
  if (Key != VK_SPACE || !Shift.Empty()) return;
  TMTextGrid* siatka = zakup ? GrPromZak : GrPromSp;
  const int wiersz = siatka->GetSelRow();
  TTRVPromocjaTowaru* p = Rekord(zakup, wiersz);
  TTRVPromocjaTowaru* poprzedni = Rekord(zakup, wiersz - 1);
  // The first row of a goods has its check box, which the grid toggles itself.
  if (!p || !poprzedni || poprzedni->TowId != p->TowId) return;
  ZaznaczTowar(zakup, p->TowId, !p->Zaznaczony);
  // A zero key ends its handling, so the grid does not act on the space as well.
  Key = 0;
}

void TFmTRVPowtorzonePromocje::SectionResize(bool zakup, TMSection* sekcja) {
  if (synchronizacja_ || !sekcja) return;
  TMSection* inna = (zakup ? HPromSp : HPromZak)->FindSection(sekcja->GetName());
  if (!inna || !inna->GetActive()) return;
  // Resizing the other header may raise its own resize event, which would come back here; the flag
  // cuts that loop.
  synchronizacja_ = true;
  inna->SetSize(sekcja->GetSize());
  synchronizacja_ = false;
}

// ---------------------------------------------------------------- commands

void TFmTRVPowtorzonePromocje::ZbierzZaznaczone() {
  // The sets are rebuilt from the marks on each closing command, so ids gathered by an earlier
  // attempt that the user answered No to do not linger.
  if (TowaryZak) TowaryZak->Clear();
  if (TowarySp) TowarySp->Clear();
  for (bool zakup : {true, false}) {
    TList* lista = zakup ? ListaZak : ListaSp;
    TVelSetOfIntegers* zbior = zakup ? TowaryZak : TowarySp;
    for (int i = 0; lista && zbior && i < lista->GetCount(); ++i)
      if (TTRVPromocjaTowaru* p = Element(lista, i); p->Zaznaczony) zbior->Add(p->TowId);
  }
}

void TFmTRVPowtorzonePromocje::ZaznaczWszystkie(bool zakup, bool wartosc) {
  TList* lista = zakup ? ListaZak : ListaSp;
  if (!lista) return;
  for (int i = 0; i < lista->GetCount(); ++i) Element(lista, i)->Zaznaczony = wartosc;
  (zakup ? GrPromZak : GrPromSp)->Invalidate();
}

// Looks at the sets and not at the marks, so its answer is current only after ZbierzZaznaczone.
bool TFmTRVPowtorzonePromocje::CzyZaznaczone() {
  return (TowaryZak && !TowaryZak->GetIsEmpty()) || (TowarySp && !TowarySp->GetIsEmpty());
}

// A closing command that is not allowed returns false at once; one that ran returns true even if
// the user answered No and the window stays open.
bool TFmTRVPowtorzonePromocje::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                               bool dozwolony) {
  auto pytaj = [](const AnsiString& tekst) {
    return Application->MessageBox(tekst, "Pytanie", MB_YESNO | MB_ICONQUESTION) == IDYES;
  };
  if (przycisk->HasName("Zaznacz") || przycisk->HasName("Odznacz")) {
    const bool wartosc = przycisk->HasName("Zaznacz");
    // With one list missing the other is marked wherever the focus is; with both, the focused grid
    // decides and the other keeps its marks. Marking the same list twice here changes nothing, as
    // the value is set and not toggled.
    if (!ListaZak) ZaznaczWszystkie(false, wartosc);
    if (!ListaSp) ZaznaczWszystkie(true, wartosc);
    TWinControl* aktywna = GetActiveControl();
    if (aktywna == GrPromZak)
      ZaznaczWszystkie(true, wartosc);
    else if (aktywna == GrPromSp)
      ZaznaczWszystkie(false, wartosc);
  } else if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    ZbierzZaznaczone();
    AnsiString tekst;
    if (ListaZak && TowaryZak && !TowaryZak->GetIsEmpty())
      tekst += "Wybranych towarów do usunięcia z promocji zakupu: " + IntToStr(TowaryZak->GetCount()) + "\n";
    if (ListaSp && TowarySp && !TowarySp->GetIsEmpty())
      tekst += "Wybranych towarów do usunięcia z promocji sprzedaży: " + IntToStr(TowarySp->GetCount()) + "\n";
    if (CzyZaznaczone())
      tekst += "Usunąć te towary i kontynuować zapis harmonogramu?";
    else
      tekst = "Nie wybrano żadnego towaru do usunięcia.\nKontynuować zapis harmonogramu?";
    // Marking nothing is a valid choice too: the result is still 1 and the empty sets say that no
    // goods are to be removed.
    if (pytaj(tekst)) SetModalResult(1);
    return true;
  } else if (przycisk->HasName("UsunIWroc")) {
    if (!dozwolony) return false;
    ZbierzZaznaczone();
    if (!CzyZaznaczone() || pytaj("Usunąć wskazane towary i wrócić do edycji harmonogramu?")) SetModalResult(4);
    return true;
  } else if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    ZbierzZaznaczone();
    // The text must be built before the sets are cleared, as CzyZaznaczone reads them. They are
    // emptied whatever the answer; after No the marks are still in the records and the next
    // command gathers them again.
    const AnsiString tekst = AnsiString(CzyZaznaczone() ? "W oknie są zaznaczone towary.\n" : "") +
                             "Czy na pewno przerwać zapis harmonogramu?";
    if (TowaryZak) TowaryZak->Clear();
    if (TowarySp) TowarySp->Clear();
    if (pytaj(tekst)) SetModalResult(2);
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- the entry

int PokazPowtorzonePromocje(TList* zakupy, TList* sprzedaze, TVelSetOfIntegers* zakupyDoUsuniecia,
                            TVelSetOfIntegers* sprzedazeDoUsuniecia, AnsiString nazwa, TDateTime zakupOd,
                            TDateTime zakupDo, TDateTime sprzedazOd, TDateTime sprzedazDo, AnsiString sklepy) {
  // With no rows there is nothing to ask, so no window is shown and the sets are left as they
  // were; 2 is also the result of Anuluj.
  if (!MaWiersze(zakupy) && !MaWiersze(sprzedaze)) return 2;
  auto okno = std::make_unique<TFmTRVPowtorzonePromocje>(nullptr);
  okno->ListaZak = zakupy;
  okno->ListaSp = sprzedaze;
  okno->TowaryZak = zakupyDoUsuniecia;
  okno->TowarySp = sprzedazeDoUsuniecia;
  okno->NazwaPromocji = nazwa;
  okno->Sklepy = sklepy;
  okno->ZakupOd = zakupOd;
  okno->ZakupDo = zakupDo;
  okno->SprzedazOd = sprzedazOd;
  okno->SprzedazDo = sprzedazDo;
  TVelListOfIntegers uklad;
  // The settings are read first because Przygotuj applies the panel height and the widths found in
  // uklad.
  okno->WczytajUstawieniaOkna(kKluczOkna, &uklad);
  okno->Przygotuj(&uklad);
  okno->UstawStan();
  const int wynik = okno->ShowModal();
  // uklad is refilled with the sizes the user left and saved whatever the result, so a cancelled
  // dialog keeps its layout too.
  okno->PobierzUklad(&uklad);
  okno->ZapiszUstawieniaOkna(kKluczOkna, &uklad);
  return wynik;
}
