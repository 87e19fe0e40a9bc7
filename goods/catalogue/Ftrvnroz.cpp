/*
 * Creates new goods cards for the sizes of an article, in two dialog pages and a saving loop
 * driven by DodajRozmiaryArtykulu. One unsaved goods object per size is put in Towary of the first
 * page, which edits the parameters of the first object and a name fragment. The run then copies
 * the parameters to the other objects and gives each its size, name, short name and code. The
 * second page lets the user correct codes and endings and tick rows; a ticked number is an index
 * into Towary, so the order of that vector must not change. The first page owns the goods, so it
 * has to live until the loop has saved them.
 */
#include "goods/catalogue/Ftrvnroz.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "context/Utrvrepl.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvpnlt.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Dtrvlikt.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvnskr.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvparf.h"
#include "goods/classification/Ftrvpars.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <memory>

namespace {

const char* const kKlucz1 = "Okna\\NoweRozmiary1";
const char* const kKlucz2 = "Okna\\NoweRozmiary2";

// The size text of the item: the list value of its size parameter value.
AnsiString TekstRozmiaru(TDmTRVParametr* p, TDmTRVTowar* t) {
  // A range has no list of values to take a text from, so it gives a blank size, as do a missing
  // parameter, a missing goods object and an empty list.
  if (!p || !t || p->CzyZakres() || p->IleWartosci() < 1) return "";
  AnsiString tekst;
  p->ZnajdzWartosc(tekst, t->GetWartoscParametru(p->GetId()));
  return tekst;
}

// The screen cursor restored around a message box.
class Klepsydra {
public:
  // Shows the hourglass while the object lives. Pytanie and Wyjatek put the earlier cursor back
  // for the time of their message, and the destructor restores it on every way out of the scope,
  // exceptions included.
  Klepsydra() : poprzedni_(Screen->GetCursor()) { Screen->SetCursor(crHourGlass); }
  ~Klepsydra() { Screen->SetCursor(poprzedni_); }
  int Pytanie(const AnsiString& tekst, const AnsiString& tytul, int flagi) {
    Screen->SetCursor(poprzedni_);
    const int wynik = Application->MessageBox(tekst, tytul, flagi);
    Screen->SetCursor(crHourGlass);
    return wynik;
  }
  void Wyjatek(const std::exception* e) {
    Screen->SetCursor(poprzedni_);
    EMException::ShowExceptionNow(e);
    Screen->SetCursor(crHourGlass);
  }

private:
  TCursor poprzedni_;
};

}  // namespace

// ---------------------------------------------------------------- first page

TFmTRVNoweRozmiary::TFmTRVNoweRozmiary(TComponent* owner, TDmTRVArtykul* artykul, TDmTRVWDWykazy* wykazy)
    : TFmTRVWDDlgBase(owner), Wykazy(wykazy), Artykul(artykul) {
  SetName("FmTRVNoweRozmiary");
  SetCaption("Dodaj rozmiary artykułu (etap 1/2)");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetWidth(640);
  SetHeight(330);

  DodajOkIAnuluj("Dalej", "Rezygnacja", "F2");

  PanWszystko = NowyPanel(this, this, "PanWszystko", alClient, bvNone);

  auto panel = [this](const char* nazwa, int x, int y, int w) {
    return NowyPanelTekstu(this, PanWszystko, nazwa, x, y, w);
  };
  LblKategoria = NowaEtykieta(this, PanWszystko, "LblKategoria", "Kategoria:", 8, 12, 100);
  PanKategoria = panel("PanKategoria", 112, 10, 516);
  LblProducent = NowaEtykieta(this, PanWszystko, "LblProducent", "Producent:", 8, 38, 100);
  PanProducent = panel("PanProducent", 112, 36, 516);

  LblParametry = NowaEtykieta(this, PanWszystko, "LblParametry", "Parametry:", 8, 64, 100);
  PanParametry = panel("PanParametry", 112, 62, 516);
  PanParametry->SetHeight(140);
  PanParametry->SetBevelOuter(bvNone);
  // The parameter form is embedded as a child of the panel. The dialog is its owner, so it is
  // freed with the dialog and needs no line in the destructor.
  Parametry = new TFmTRVParametry(this);
  Parametry->SetParent(PanParametry);
  Parametry->SetAlign(alClient);
  Parametry->Show();

  LblNazwa1 = NowaEtykieta(this, PanWszystko, "LblNazwa1", "Tworzenie nazwy:", 8, 212, 200);
  EdArtNazwa = NowePole(this, PanWszystko, "EdArtNazwa", 8, 232, 250, 23);
  EdArtNazwa->SetReadOnly(true);
  EdArtNazwa->SetTabStop(false);
  EdArtNazwa->SetColor(clBtnFace);
  LblNazwa2 = NowaEtykieta(this, PanWszystko, "LblNazwa2", "+", 264, 235, 12);
  EdFragment = NowePoleOkna(this, PanWszystko, "EdFragment", 280, 232, 220, 23, 120);
  LblNazwa3 = NowaEtykieta(this, PanWszystko, "LblNazwa3", "+", 506, 235, 12);
  PanRozmiar = panel("PanRozmiar", 522, 233, 106);
  PanRozmiar->SetCaption("<rozmiar>");
  SetActiveControl(EdFragment);

  // Created without an owner, like the goods in DodajRozmiar, so the destructor has to free both.
  Kategoria = CreateDataModule<TDmTRVKategoria>(nullptr, wykazy);
}

TFmTRVNoweRozmiary::~TFmTRVNoweRozmiary() {
  // The second page and the saving loop merely borrow these pointers; none of them may be used
  // after this dialog is gone.
  for (TDmTRVTowar* t : Towary) FreeDataModule(t);
  Towary.clear();
  FreeDataModule(Kategoria);
  Kategoria = nullptr;
}

TDmTRVTowar* TFmTRVNoweRozmiary::GetPierwszyRozmiar() { return Towary.empty() ? nullptr : Towary.front(); }

TDmTRVTowar* TFmTRVNoweRozmiary::DodajRozmiar() {
  TDmTRVTowar* t = CreateDataModule<TDmTRVTowar>(nullptr, Wykazy);
  Towary.push_back(t);
  return t;
}

// While the first page is open the first goods object stands for all the sizes; the run copies its
// values to the others afterwards. With no goods the value reads as 0 and a write is ignored.
int TFmTRVNoweRozmiary::PodajWartoscParametru(int parId) {
  TDmTRVTowar* t = GetPierwszyRozmiar();
  return t ? t->GetWartoscParametru(parId) : 0;
}

void TFmTRVNoweRozmiary::UstawWartoscParametru(int parId, int wartosc) {
  if (TDmTRVTowar* t = GetPierwszyRozmiar()) t->SetWartoscParametru(parId, wartosc);
}

// Brings the parameter rows in line with the category. The size parameter is left out because its
// value differs from goods to goods and is set by the run. The parameter list has one current
// position, so UstawIndeks must come before each GetId.
void TFmTRVNoweRozmiary::OdswiezParametry() {
  TDmTRVTowar* t = GetPierwszyRozmiar();
  TDmTRVListaParametrow* parametry = Kategoria->GetListaParametrow();
  const int rozmiarId = Kategoria->GetParRozmiarId();
  std::vector<int> wiersze;
  if (t && !Kategoria->CzyNowy())
    for (int j = 0; j < parametry->GetIlosc(); ++j) {
      parametry->UstawIndeks(j);
      if (parametry->GetId() != rozmiarId) wiersze.push_back(j);
    }
  const int n = static_cast<int>(wiersze.size());
  // The rows are rebuilt when their number or an id at some position differs. With rows for ids 3,
  // 7 and a category now giving 3, 9 the counts agree, but position 1 does not, so all rows are
  // made again; otherwise they stay and just refresh.
  bool przebuduj = Parametry->GetIlosc() != n;
  for (int j = 0; !przebuduj && j < n; ++j) {
    parametry->UstawIndeks(wiersze[j]);
    przebuduj = Parametry->GetParametr(j)->ParId != parametry->GetId();
  }
  // The handlers are detached while rows are removed and added, so a half-built form cannot read
  // or write goods values through them. They must be back before OdswiezParametry of the form,
  // which fetches the values.
  Parametry->OnGetWartosc = nullptr;
  Parametry->OnSetWartosc = nullptr;
  if (przebuduj) {
    // Noted before the rows are removed, so that the same position can be shown again afterwards.
    const int aktywny = Parametry->IndeksAktywnego();
    Parametry->UsunWszystkie();
    for (int j : wiersze) {
      parametry->UstawIndeks(j);
      DodajParametrTowaru(Parametry, parametry, t);
    }
    Parametry->UlozParametry(false);
    if (aktywny >= 0) Parametry->PokazParametr(aktywny);
  }
  Parametry->OnGetWartosc = [this](TObject*, int p, int& w) { w = PodajWartoscParametru(p); };
  Parametry->OnSetWartosc = [this](TObject*, int p, int w) { UstawWartoscParametru(p, w); };
  Parametry->OdswiezParametry();
}

void TFmTRVNoweRozmiary::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == EdFragment) FragmentNazwy = Trim(EdFragment->GetText());
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVNoweRozmiary::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == PanParametry) OdswiezParametry();
  if (kontrolka == EdFragment) {
    EdArtNazwa->SetText(Artykul->GetNazwa());
    EdFragment->SetText(FragmentNazwy);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

bool TFmTRVNoweRozmiary::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- second page

TFmTRVNoweRozmiary2::TFmTRVNoweRozmiary2(TComponent* owner, TVelSetOfIntegers* wybrane,
                                         TDmTRVParametr* parametrRozmiaru, TTRVNoweRozmiary* towary,
                                         TDmTRVArtykul* artykul)
    : TFmTRVWDDlgBase(owner), Artykul(artykul), Towary(towary), ParametrRozmiaru(parametrRozmiaru), Wybrane(wybrane) {
  SetName("FmTRVNoweRozmiary2");
  SetCaption("Dodaj rozmiary artykułu (etap 2/2)");
  SetBorderIcons({biSystemMenu, biMaximize});
  GetConstraints()->SetMinWidth(520);
  GetConstraints()->SetMinHeight(160);
  SetWidth(700);
  SetHeight(300);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  // The two marking buttons are added as one update of the bar.
  przyciski->BeginUpdate();
  const TTRVPrzyciskPaska zaznaczanie[] = {{"Wszystkie", "Zazn. wszystkie", ShortCut(VK_INSERT, {})},
                                           {"Zadne", "Odzn. wszystkie", ShortCut(VK_DELETE, {})}};
  DodajPrzyciskiPaska(przyciski, zaznaczanie);
  przyciski->EndUpdate();
  DodajOkIAnuluj("Załóż zaznaczone rozmiary", "Rezygnacja", "F2");

  PanRozmiary = NowyPanel(this, this, "PanRozmiary", alClient, bvLowered);

  HdRozmiary = NowyNaglowek(this, PanRozmiary, "HdRozmiary", alTop);
  HdRozmiary->SetFloatingTitles(true);
  const struct {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
  } sekcje[] = {{"Rozmiar", "Rozmiar", 120}, {"Kod", "Kod główny", 160}, {"Postfix", "Końcówka nazwy", 200}};
  for (const auto& k : sekcje) {
    DodajSekcje(HdRozmiary, k.nazwa, k.tytul, k.szerokosc, maLeftTop, false);
  }

  GrRozmiary = NowaSiatka<TMTextGrid>(this, PanRozmiary, "GrRozmiary", alClient);
  GrRozmiary->SetHeader(HdRozmiary);
  GrRozmiary->SetRows(0);
  GrRozmiary->SetTabStop(true);
  // The handlers find their column through Kolumna and the section's name, and their goods through
  // Towar and the row number.
  GrRozmiary->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) { GrRozmiaryGetText(c, r, t); };
  GrRozmiary->OnAcceptText = [this](TMCustomGrid*, int c, int r, const AnsiString v, int) {
    GrRozmiaryAcceptText(c, r, v);
  };
  GrRozmiary->OnGetEditStyle = [this](TMCustomGrid*, int c, int, TMEditStyle& es, bool& edycja) {
    TMSection* s = Kolumna(c);
    if (!s) return;
    if (s->HasName("Rozmiar")) {
      es = mesLeftCheck;
      edycja = false;
    } else {
      es = mesEdit;
      edycja = true;
    }
  };
  // The ending has the larger limit because the whole goods name may be shown and typed in that
  // column.
  GrRozmiary->OnGetEditLimit = [this](TMCustomGrid*, int c, int, int& limit) {
    TMSection* s = Kolumna(c);
    if (s && s->HasName("Kod")) limit = 20;
    if (s && s->HasName("Postfix")) limit = 255;
  };
  GrRozmiary->OnGetCheckState = [this](TMCustomGrid*, int c, int r, bool& zaznaczony, bool& dostepny) {
    TMSection* s = Kolumna(c);
    // For other columns and for rows without goods the output arguments stay as the grid passed
    // them.
    if (!s || !s->HasName("Rozmiar") || !Towar(r)) return;
    dostepny = true;
    zaznaczony = Wybrane->Contains(r);
  };
  GrRozmiary->OnButtonClick = [this](TMCustomGrid*, int c, int r, bool& down) { GrRozmiaryButtonClick(c, r, down); };
  GrRozmiary->OnGetColors = [this](TMCustomGrid*, int c, int, TColor& tlo, TColor& tekst, bool podswietlony) {
    TMSection* s = Kolumna(c);
    if (podswietlony || !s || !s->HasName("Rozmiar")) return;
    tlo = clBtnFace;
    tekst = clBtnText;
  };
  GrRozmiary->OnSelectCell = [this](TObject*) { UstawStan(); };
  GrRozmiary->OnKeyDown = [this](TObject*, WORD& k, TShiftState sh) { GrRozmiaryKeyDown(k, sh); };
  SetActiveControl(GrRozmiary);
}

// ACol counts the active sections only, so a column is recognised by the name of its section and
// not by a fixed number. Null means no such column, and the callers must test for it.
TMSection* TFmTRVNoweRozmiary2::Kolumna(int ACol) {
  if (ACol < 0 || ACol >= HdRozmiary->GetActiveSectionCount()) return nullptr;
  return HdRozmiary->GetActiveSections(ACol);
}

TDmTRVTowar* TFmTRVNoweRozmiary2::Towar(int ARow) {
  if (ARow < 0 || ARow >= static_cast<int>(Towary->size())) return nullptr;
  return (*Towary)[ARow];
}

void TFmTRVNoweRozmiary2::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GrRozmiary) {
    GrRozmiary->SetRows(static_cast<int>(Towary->size()));
    GrRozmiary->Invalidate();
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVNoweRozmiary2::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->SetEnabled(!Wybrane->GetIsEmpty());
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVNoweRozmiary2::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("OK")) {
    // Repeats the condition that enables the button, so an empty choice cannot be accepted by
    // another path.
    if (!dozwolony || Wybrane->GetIsEmpty()) return false;
    SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Wszystkie") || przycisk->HasName("Zadne")) {
    if (!dozwolony) return false;
    const bool wszystkie = przycisk->HasName("Wszystkie");
    // Both buttons start from an empty set; "Wszystkie" then adds every row index from 0 to size -
    // 1.
    Wybrane->Clear();
    if (wszystkie)
      for (int r = 0; r < static_cast<int>(Towary->size()); ++r) Wybrane->Add(r);
    GrRozmiary->Invalidate();
    UstawStan();
    return true;
  }
  // "Anuluj" and the rest as in any dialog ("OK" is answered above).
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVNoweRozmiary2::GrRozmiaryGetText(int ACol, int ARow, AnsiString& Txt) {
  TMSection* s = Kolumna(ACol);
  TDmTRVTowar* t = Towar(ARow);
  if (!s || !t) return;
  if (s->HasName("Rozmiar")) {
    Txt = TekstRozmiaru(ParametrRozmiaru, t);
  } else if (s->HasName("Kod")) {
    Txt = t->GetKod();
  } else if (s->HasName("Postfix")) {
    bool zgodna = false;
    // When the goods name does not match the article's name there is no ending to cut out, and the
    // whole name is shown instead.
    const AnsiString r = WytnijRozmiarZNazwy(Artykul->GetNazwa(), t->GetNazwa(), zgodna);
    Txt = zgodna ? r : t->GetNazwa();
  }
}

// Accepts either a full goods name or just its ending. The text is first cut as a full name; if
// that does not match, it is joined to the article's name and cut again. Both ways end in
// NazwaTowaruRozmiaru, so the stored name is always built from the article's name. Edits of the
// size column are ignored.
void TFmTRVNoweRozmiary2::GrRozmiaryAcceptText(int ACol, int ARow, const AnsiString& Value) {
  TMSection* s = Kolumna(ACol);
  TDmTRVTowar* t = Towar(ARow);
  if (!s || !t) return;
  const AnsiString tekst = Trim(Value);
  if (s->HasName("Kod")) {
    t->SetKod(tekst);
  } else if (s->HasName("Postfix")) {
    const AnsiString art = Artykul->GetNazwa();
    bool zgodna = false;
    AnsiString r = WytnijRozmiarZNazwy(art, tekst, zgodna);
    // A bare ending is taken as typed after the article's name.
    if (!zgodna) r = WytnijRozmiarZNazwy(art, NazwaTowaruRozmiaru(art, tekst), zgodna);
    t->SetNazwa(NazwaTowaruRozmiaru(art, r));
  }
}

void TFmTRVNoweRozmiary2::Zaznacz(int wiersz, bool zaznacz) {
  if (zaznacz)
    Wybrane->Add(wiersz);
  else
    Wybrane->Remove(wiersz);
}

void TFmTRVNoweRozmiary2::GrRozmiaryButtonClick(int ACol, int ARow, bool Down) {
  TMSection* s = Kolumna(ACol);
  if (!s || !s->HasName("Rozmiar") || !Towar(ARow)) return;
  Zaznacz(ARow, Down);
  UstawStan();
}

// Plus ticks and minus unticks the current row and moves down; with Shift they act on all rows,
// and the multiply key inverts the ticks. With 5 rows, plus on row 1 goes to row 2, while on row 4
// the selection stays. Setting klawisz to 0 marks the key as used up.
void TFmTRVNoweRozmiary2::GrRozmiaryKeyDown(WORD& klawisz, TShiftState shift) {
  // During cell editing these keys belong to the text being typed.
  if (GrRozmiary->GetExtendedEdition()) return;
  if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return;
  const int ile = static_cast<int>(Towary->size());
  if (klawisz == VK_ADD || klawisz == VK_SUBTRACT) {
    const bool plus = klawisz == VK_ADD;
    if (shift.Contains(ssShift)) {
      for (int r = 0; r < ile; ++r) Zaznacz(r, plus);
      GrRozmiary->Invalidate();
    } else {
      const int r = GrRozmiary->GetSelRow();
      if (!Towar(r)) return;
      Zaznacz(r, plus);
      GrRozmiary->Invalidate();
      if (r + 1 < ile) GrRozmiary->SetSelRow(r + 1);
    }
    klawisz = 0;
    UstawStan();
  } else if (klawisz == VK_MULTIPLY && !shift.Contains(ssShift)) {
    for (int r = 0; r < ile; ++r) Zaznacz(r, !Wybrane->Contains(r));
    GrRozmiary->Invalidate();
    klawisz = 0;
    UstawStan();
  }
}

// The dialog writes its ticks straight into the caller's set, so they remain there after a cancel;
// the result, not the set, tells whether to go on. OK with nothing ticked also gives false.
bool WybierzRozmiaryDoZalozenia(TDmTRVArtykul* artykul, TTRVNoweRozmiary* towary, TDmTRVParametr* parametrRozmiaru,
                                TVelSetOfIntegers* wybrane) {
  std::unique_ptr<TFmTRVNoweRozmiary2> f(new TFmTRVNoweRozmiary2(nullptr, wybrane, parametrRozmiaru, towary, artykul));
  f->WczytajUstawieniaOkna(kKlucz2, nullptr);
  f->OdswiezKontrolki();
  const bool ok = f->ShowModal() == mrOk;
  f->ZapiszUstawieniaOkna(kKlucz2, nullptr);
  return ok && !wybrane->GetIsEmpty();
}

// ---------------------------------------------------------------- the run

namespace {

// The article's model size and producer (step by step from the highest id).
void UstalWzor(TDmTRVArtykul* artykul, TDataModulePtr<TDmTRVTowar>& wzor, int& producent) {
  // The first goods visited becomes the model and is replaced once, by the first with a category,
  // if it has none itself. Take ids 30 (no category, producer 5), 20 (category 4, producer 7) and
  // 10 (category 6, producer 9): 30 is taken first with producer 5, then 20 replaces it and brings
  // producer 7, and 10 changes nothing.
  TVelSetOfIntegers idy(100);
  artykul->WczytajTowary(&idy);
  producent = -1;
  for (int i = idy.GetCount() - 1; i >= 0; --i) {
    const int id = idy.GetValues(i);
    auto t = MakeDataModule<TDmTRVTowar>(nullptr, artykul->Wykazy);
    t->Wczytaj(id);
    bool jestWzorem = false;
    if (!wzor || (wzor->GetKatId() < 0 && t->GetKatId() >= 0)) {
      wzor = std::move(t);
      jestWzorem = true;
    }
    // After the move t is empty, so the goods just visited has to be reached through wzor.
    TDmTRVTowar* odwiedzony = jestWzorem ? wzor.get() : t.get();
    if (producent < 0)
      producent = odwiedzony->GetProducent();
    else if (jestWzorem && odwiedzony->GetProducent() >= 0)
      producent = odwiedzony->GetProducent();
  }
}

void KopiujWspolne(const TTRVPolaArtykulu& pola, TDmTRVTowar* cel, TDmTRVTowar* wzor) {
  // KopiujPolaZTowaru demands these arguments; the attribute sets go in empty and the three flags
  // are not looked at afterwards.
  TTRVAtrybutyReplikacji zBlokada, zawsze;
  bool a = false, b = false, c = false;
  cel->KopiujPolaZTowaru(pola, wzor, zBlokada, zawsze, a, b, c);
}

}  // namespace

// Returns the number of goods saved, 0 after a refusal or a cancel. Declining to go on without a
// producer raises EAbort, so the caller must be ready for it.
int DodajRozmiaryArtykulu(TDmTRVArtykul* artykul) {
  TDmTRVWDWykazy* wykazy = artykul->Wykazy;
  int iloscSklepow = 0;
  bool centrala = false;
  try {
    centrala = wykazy->CzyCentralaSieci(iloscSklepow, false);
  } catch (...) {
    // If the question fails, the shop is treated as not being the head office, and the loop below
    // assigns no CKU.
    centrala = false;
  }
  TStringList uzyteSkroty;
  std::unique_ptr<TFmTRVNoweRozmiary> f(new TFmTRVNoweRozmiary(nullptr, artykul, wykazy));

  TDataModulePtr<TDmTRVTowar> wzor;
  int producent = -1;
  UstalWzor(artykul, wzor, producent);

  // The sizes are new goods cards: none while the head office manages the
  // goods, and only of a kind the user may create, as the goods card says.
  if (wykazy->KontrolaCentralna && wykazy->KontrolaCentralna->ZarzTowK) return 0;
  {
    // A trial goods that is not saved: it gets the type and the common fields the real ones will
    // have, so a missing right shows before the user is asked for anything.
    auto proba = MakeDataModule<TDmTRVTowar>(nullptr, wykazy);
    proba->SetTypTowaru(0);
    if (wzor) KopiujWspolne(PolaWspolneArtykulu(wykazy), proba.get(), wzor.get());
    if (const char* komunikat = proba->BrakPrawaZalozenia()) {
      Application->MessageBox(komunikat, "Brak uprawnień", MB_OK | MB_ICONWARNING);
      return 0;
    }
  }

  // The user is asked for a category only when no goods of the article has one. A cancelled choice
  // leaves -1 and leads to the single card below, without the two pages.
  int katId = wzor ? wzor->GetKatId() : -1;
  if (katId < 0) {
    auto lista = MakeDataModule<TDmTRVListaKategorii>(nullptr, wykazy, false);
    int id = -1;
    if (!lista->Wybierz(nullptr, &id)) id = -1;
    katId = id;
  }

  if (katId < 0) {
    // No category: a single goods card.
    auto t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy);
    t->SetTypTowaru(0);
    t->SetArtId(artykul->GetId());
    t->SetKatId(-1);
    t->SetProducent(producent);
    if (wzor) KopiujWspolne(PolaWspolneArtykulu(wykazy), t.get(), wzor.get());
    t->MarzeZAsortymentu = false;
    return t->Edytuj() ? 1 : 0;
  }

  // Must be loaded before the size parameter, the parameter list and the code format are asked for
  // below.
  f->Kategoria->Wczytaj(katId);
  f->PanKategoria->SetCaption(f->Kategoria->GetNazwa());

  if (producent < 0) {
    // Tells a deliberate skip from a cancelled list. A cancel always brings the question below; a
    // deliberate skip brings it only if the category's code format contains '@', as the code then
    // needs the producer.
    bool pominiety = false;
    {
      auto lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy);
      lista->UstawRodzaj(4);
      bool wszystko = false;
      int id = -1;
      if (lista->WybierzZWyszukaniem(wszystko, "Pomiń wybór producenta", nullptr, &id)) {
        if (wszystko)
          pominiety = true;
        else
          producent = id;
      }
    }
    const bool malpa = f->Kategoria->FormatKoduDoWyswietlenia().find('@') != std::string::npos;
    if (producent < 0 && (!pominiety || malpa)) {
      AnsiString tekst = "Nowe towary nie będą miały przypisanego producenta.\r\nCzy kontynuować ?\r\n";
      if (malpa)
        tekst += AnsiString("\r\nUwaga: format kodu automatycznego wpisany dla wybranej kategorii\r\n") +
                 "przewiduje użycie kodu kontrahenta z karty producenta artykułu.";
      if (Application->MessageBox(tekst, "Pominięto wybór producenta", MB_YESNO | MB_ICONQUESTION) != IDYES)
        throw EAbort();
    }
  }
  if (producent >= 0) {
    auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy);
    k->Wczytaj(producent);
    f->PanProducent->SetCaption(Trim(k->GetNazwa()));
  } else {
    f->PanProducent->SetCaption("");
  }
  artykul->UstawProducenta(producent >= 0 ? producent : -1);

  const TTRVPolaArtykulu wspolne = PolaWspolneArtykulu(wykazy);
  TDmTRVParametr* rozmiar = f->Kategoria->GetParametrRozmiaru();
  const bool lista = rozmiar && !rozmiar->CzyZakres();
  // A size list with 5 values gives 5 goods. No size parameter, a range or an empty list still
  // gives one goods, which then gets no size text.
  const int ileRozmiarow = lista && rozmiar->IleWartosci() > 0 ? rozmiar->IleWartosci() : 1;

  int asId = wzor ? wzor->GetAsId() : -1;
  if (asId < 0) {
    auto l = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy, false);
    if (TMCfgParam* p = wykazy->GetParam(31, false)) l->PozycjaKlucz2 = p->GetAsInteger();
    int id = -1;
    if (!l->Wybierz(nullptr, &id)) id = -1;
    asId = id;
  }
  auto asortyment = MakeDataModule<TDmTRVAsortyment>(nullptr, wykazy);
  if (asId >= 0) {
    try {
      asortyment->Wczytaj(asId);
    } catch (...) {
      // A failed load is not reported: the object is reset to a new one, and the CzyNowy test
      // below then skips its margins. The goods still receive the chosen asId.
      asortyment->Nowy();
    }
  }

  for (int r = 0; r < ileRozmiarow; ++r) {
    TDmTRVTowar* t = f->DodajRozmiar();
    t->SetTypTowaru(0);
    t->SetArtId(artykul->GetId());
    t->SetKatId(katId);
    if (asId >= 0) t->SetAsId(asId);
    t->SetProducent(producent);
    if (!asortyment->CzyNowy()) {
      // Values of 0 or less are not copied, so the goods keeps what it had. WszystkieCenyOdCenyZak
      // decides whether the wholesale and night prices come as margins or as a discount and a
      // surcharge.
      if (asortyment->GetMarza() > 0) t->SetMarza(asortyment->GetMarza());
      if (asortyment->WszystkieCenyOdCenyZak) {
        if (asortyment->GetHurtRabatWgMarzy() > 0) t->SetMarzaHurt(asortyment->GetHurtRabatWgMarzy());
        if (asortyment->GetNocNarzutWgMarzy() > 0) t->SetMarzaNoc(asortyment->GetNocNarzutWgMarzy());
      } else {
        if (asortyment->GetHurtRabat() > 0) t->SetHurtRabat(asortyment->GetHurtRabat());
        if (asortyment->GetNocNarzut() > 0) t->SetNocNarzut(asortyment->GetNocNarzut());
      }
    }
    // Comes last, so the model's common fields can overwrite the values set above.
    if (wzor) KopiujWspolne(wspolne, t, wzor.get());
  }

  f->WczytajUstawieniaOkna(kKlucz1, nullptr);
  f->OdswiezKontrolki();
  // Needs the category loaded and the goods already in Towary, since the rows are built from the
  // one and read from the other.
  f->OdswiezParametry();
  const int wynikStrony = f->ShowModal();
  f->ZapiszUstawieniaOkna(kKlucz1, nullptr);
  if (wynikStrony != mrOk) return 0;

  const AnsiString artNazwa = artykul->GetNazwa();
  AnsiString kodKontr;
  int kontrId = -1;
  for (int s = 0; s < static_cast<int>(f->Towary.size()); ++s) {
    TDmTRVTowar* t = f->Towary[s];
    // The user filled in the parameters on the first goods alone. The size parameter is skipped,
    // as the lines below set it for each goods.
    if (s > 0) {
      TDmTRVListaParametrow* parametry = f->Kategoria->GetListaParametrow();
      for (int j = 0; j < parametry->GetIlosc(); ++j) {
        parametry->UstawIndeks(j);
        const int parId = parametry->GetId();
        if (parId != f->Kategoria->GetParRozmiarId())
          t->SetWartoscParametru(parId, f->GetPierwszyRozmiar()->GetWartoscParametru(parId));
      }
    }
    AnsiString tekstRozmiaru;
    if (lista && s < rozmiar->IleWartosci()) {
      // Goods s takes value s of the size list; both were counted from the same list.
      t->SetWartoscParametru(rozmiar->GetId(), rozmiar->GetWartosc(s));
      tekstRozmiaru = rozmiar->GetTekstWartosci(s);
    }
    AnsiString fragment = Trim(f->FragmentNazwy);
    // Fragment "Slim" and size "42" give "Slim 42"; an empty fragment gives "42" without a leading
    // space. If both are empty, the goods takes the article's name alone.
    if (!Trim(tekstRozmiaru).empty()) fragment += (fragment.empty() ? "" : " ") + Trim(tekstRozmiaru);
    const AnsiString nazwa = fragment.empty() ? artNazwa : NazwaTowaruRozmiaru(artNazwa, fragment);
    AnsiString skrot;
    // The goods before this one are not stored yet, so their short names are handed over in
    // uzyteSkroty; otherwise two new sizes could get the same one.
    t->GetNazwySkrocone()->UtworzSkrot(nazwa, nullptr, skrot, &uzyteSkroty, -1, true, -1);
    t->SetSkrot(skrot);
    uzyteSkroty.Add(skrot);
    t->SetNazwa(nazwa);
    // Comes after the parameters, the names and the producer, because the goods itself is passed
    // as a source for the code.
    t->SetKod(f->Kategoria->UtworzKodAutomatyczny(t, artykul->NrWProducencie, kodKontr, kontrId));
  }

  TVelSetOfIntegers wybrane(100);
  // Clearing the ticks after a cancel makes the loop below skip every goods, and the result is 0.
  if (!WybierzRozmiaryDoZalozenia(artykul, &f->Towary, rozmiar, &wybrane)) wybrane.Clear();

  int zapisane = 0;
  TDmTRVTowar* wzorZapisu = nullptr;
  Klepsydra kursor;
  for (int s = 0; s < static_cast<int>(f->Towary.size()); ++s) {
    if (!wybrane.Contains(s)) continue;
    TDmTRVTowar* t = f->Towary[s];
    // wzorZapisu is the last goods that the user had to correct in its card. Its common fields go
    // to the sizes that follow, so the same correction need not be typed again; it is null until
    // that happens.
    if (wzorZapisu) KopiujWspolne(wspolne, t, wzorZapisu);
    if (centrala) {
      AnsiString cku;
      // Asked for just before the save, when the sizes handled earlier are already stored.
      t->PodajWolneCKU(cku);
      t->SetCKU(cku);
    }
    if (const char* komunikat = t->BrakPrawaZalozenia()) {
      kursor.Pytanie(komunikat, "Brak uprawnień", MB_OK | MB_ICONWARNING);
      // Ends the run, but the sizes saved so far stay and are counted.
      break;
    }
    bool zapisany = false;
    AnsiString opis;
    // A non-zero code is shown as an exception object without being thrown. This and an exception
    // from Zapisz both leave zapisany false and lead to the goods card below.
    const int kod = t->SprawdzPrzedZapisem(opis);
    if (kod != 0) {
      ETRVWDError blad(kod, opis);
      kursor.Wyjatek(&blad);
    } else {
      try {
        t->Zapisz();
        zapisany = true;
      } catch (const std::exception& e) {
        kursor.Wyjatek(&e);
      }
    }
    if (!zapisany) {
      t->MarzeZAsortymentu = false;
      Screen->SetCursor(crDefault);
      // The user gets the goods card to put the error right; true means it was saved there. The
      // normal cursor is set for that time, as the hourglass is on during the loop.
      zapisany = t->Edytuj();
      Screen->SetCursor(crHourGlass);
      if (zapisany) {
        // Three outcomes after the card. Still this article: the goods becomes the pattern for the
        // rest. Another article and another category: it is counted here, because the break skips
        // the count below, and the run stops. Another article but the same category: it is counted
        // below and the run goes on with the earlier pattern.
        if (t->GetArtId() == artykul->GetId()) {
          wzorZapisu = t;
        } else if (t->GetKatId() != katId) {
          ++zapisane;
          kursor.Pytanie(AnsiString("W karcie towaru zmieniono kategorię...\r\n") +
                             "Towar zapisano. Ale nawet jeśli do wpisania było więcej rozmiarów,\r\n" +
                             "to kontynuowanie tego zadania mogło stracić sens. Program przerywa operację.",
                         "Zmiana kategorii", MB_OK | MB_ICONWARNING);
          break;
        }
      }
    }
    if (zapisany) {
      ++zapisane;
    } else if (kursor.Pytanie("Czy kontynuować zakładanie pozostałych wybranych rozmiarów ?",
                              "Nie zapisano jednego z rozmiarów",
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
      break;
    }
  }
  return zapisane;
}
