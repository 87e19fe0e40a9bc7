/*
 * Lets the user pick one or several EDI files from DSLista and leaves the choice in the data set
 * itself, as Wybrany = 1 on the chosen records. WybierzListeEDI fills the type filter, shows the
 * window and turns its modal result into true or false. Inside the window Filtruj builds Indeks,
 * the map from grid rows to DSLista positions, and painting, marking and deleting go through that
 * map. Reading or writing a mark moves the shared DSLista cursor, so a record must be positioned
 * again before its fields are used.
 */
#include "exchange/edi/Ftrvliedi.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "exchange/edi/Dtrvedi.h"
#include "exchange/edi/Utrvkedi.h"
#include "exchange/edi/Utrvtedi.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvform.h"
#include "framework/Utrvstpr.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Okna\\ListaEDI";

// The first text of an entry is also the DSLista field name that GrListaGetText looks up, so
// renaming one empties its column. ImportTyp is the exception: its text is computed from TypDok.
const TTRVKolumnaEDI kSekcje[] = {
    {"NazwaZb", "Plik", maLeftTop, 125},          {"NrDok", "Nr dokumentu", maLeftTop, 95},
    {"Data", "Data", maRightBottom, 75},          {"NrSklepu", "Nr sklepu", maRightBottom, 62},
    {"NIPWystawcy", "NIP", maLeftTop, 92},        {"TypDok", "Typ dok.", maLeftTop, 62},
    {"ImportTyp", "Importuj na", maLeftTop, 115}, {"NazwaWystawcy", "Wystawca", maLeftTop, 165},
};

// Goes from the file's TypDok text to an EDI type and then through the user's settings to the type
// it is imported as. Both the filter and the ImportTyp column use this result, so they agree on a
// row.
std::uint8_t TypImportu(TDmTRVEDI* edi, const AnsiString& typDok) {
  bool znaleziony = false;
  return edi->Wykazy->GetUstawieniaTypowDokEDI()->ImportujJako(TypEDIZKodu(typDok, znaleziony));
}

}  // namespace

// Turns a filter combo index into an EDI type by counting the types that TypEDIDlaImportu accepts.
// Index 0 is the entry for all files and gives -1, as does an index past the last accepted type.
// If types 0 and 2 are accepted and 1 is not, index 2 gives type 2. WybierzListeEDI fills the
// combo through this same function, which keeps the two in step.
int TFmTRVListaEDI::TypPozycji(int i) {
  if (i <= 0) return -1;
  int n = 0;
  for (int typ = 0; typ < IloscTypowEDI; ++typ) {
    std::uint8_t cel = 0;
    if (!TypEDIDlaImportu(static_cast<std::uint8_t>(typ), cel)) continue;
    if (++n == i) return typ;
  }
  return -1;
}

TFmTRVListaEDI::TFmTRVListaEDI(TComponent* owner, bool wielokrotny, TDmTRVEDI* edi)
    : TFmTRVWDDlgBase(owner), Edi(edi), Wielokrotny(wielokrotny) {
  SetName("FmTRVListaEDI");
  SetCaption("Wybierz plik EDI do importu...");
  SetBorderStyle(bsSizeable);
  SetBorderIcons({biSystemMenu, biMaximize});
  SetClientWidth(800);
  SetClientHeight(320);

  TMStatusButtons* p = StatBar->GetButtons();
  p->BeginUpdate();
  DodajPrzyciskPaska(p, "OK", "Importuj wybrany plik", ShortCut(VK_F2, {}))->SetShortCutText("F2, Enter");
  const TTRVPrzyciskPaska polecenia[] = {
      {"WskazPlik", "Sam wskażę plik", ShortCut(VK_F3, {})},
      {"Usun", "Usuń plik", ShortCut(VK_DELETE, {ssCtrl})},
      {"Anuluj", "Anuluj", ShortCut(VK_ESCAPE, {})},
      {"Ins", "Wszystkie", ShortCut(VK_INSERT, {}), Wielokrotny},
      {"Del", "Żaden", ShortCut(VK_DELETE, {}), Wielokrotny},
      {"FiltrTypDok", "", ShortCut(VK_F6, {}), false},
  };
  DodajPrzyciskiPaska(p, polecenia);
  p->EndUpdate();

  PanFiltry = NowyPanel(this, this, "PanFiltry", alTop, bvNone);
  PanFiltry->SetHeight(33);
  const TTRVKontrolkiFiltrow filtry(this, PanFiltry);
  LblFiltrTypDok1 = filtry.Etykieta("LblFiltrTypDok1", "F6", 8, 9, true);
  LblFiltrTypDok2 = filtry.Etykieta("LblFiltrTypDok2", "Importowane na dokument typu:", 34, 9);
  CbFiltrTypDok = new TComboBox(this);
  CbFiltrTypDok->SetName("CbFiltrTypDok");
  CbFiltrTypDok->SetParent(PanFiltry);
  CbFiltrTypDok->SetStyle(csDropDownList);
  CbFiltrTypDok->SetBounds(240, 5, 300, 23);
  CbFiltrTypDok->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  CbFiltrTypDok->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  LblFiltrTypDok2->SetFocusControl(CbFiltrTypDok);

  PanLista = NowyPanel(this, this, "PanLista", alClient, bvNone);
  HdLista = NowyNaglowek(this, PanLista, "HdLista", alTop);
  DodajKolumnyEDI(HdLista, kSekcje);
  GrLista = NowaSiatka<TMTextGrid>(this, PanLista, "GrLista", alClient);
  GrLista->SetHeader(HdLista);
  GrLista->SetMode(mgmStatic);
  GrLista->SetStyle(mgsRowSelect);
  GrLista->SetGridLineColor(clSilver);
  GrLista->SetColor(clWhite);
  GrLista->SetTabStop(true);
  GrLista->SetTabOrder(0);
  GrLista->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) { GrListaGetText(c, r, t); };
  // In multiple choice the unmarked rows are greyed, so the marked ones stand out. The Pozycja
  // test leaves rows outside the list in their normal colour.
  GrLista->OnGetColors = [this](TMCustomGrid*, int, int r, TColor&, TColor& fg, bool hl) {
    if (Wielokrotny && !Zaznaczony(Pozycja(r)) && Pozycja(r) >= 0) fg = hl ? clSilver : clGrayText;
  };
  GrLista->OnGetEditStyle = [this](TMCustomGrid*, int c, int r, TMEditStyle& es, bool& edycja) {
    edycja = false;
    if (Wielokrotny && c == 0 && Pozycja(r) >= 0) es = mesLeftCheck;
  };
  GrLista->OnGetCheckState = [this](TMCustomGrid*, int, int r, bool& zaznaczony, bool& dostepny) {
    zaznaczony = Zaznaczony(Pozycja(r));
    dostepny = true;
  };
  GrLista->OnButtonClick = [this](TMCustomGrid*, int, int r, bool& wcisniety) {
    if (Indeks.GetCount() > 0) Zaznacz(wcisniety ? 1 : -1, r);
  };
  GrLista->OnCellClick = [this](TMCustomGrid*, int, int r, int, int, TMouseButton b, TShiftState s) {
    if (b == mbLeft && s.Contains(ssDouble)) {
      GrLista->SetSelRow(r);
      WybierzBiezacy();
    }
  };
  // Return is reported as handled here because EnterWKontrolce gives it its meaning for this grid.
  GrLista->OnNavigation = [](TMCustomGrid*, TMGridNavigation nav, int&, int&, int&, int&, bool&, bool& obsluzone) {
    if (nav == mgnReturn) obsluzone = true;
  };
  // Plus marks, minus unmarks and the row below becomes current, so holding the key runs down the
  // list; with Shift they act on all visible files. Multiply inverts the visible marks. Setting
  // klawisz to 0 consumes the key.
  GrLista->OnKeyDown = [this](TObject*, WORD& klawisz, TShiftState s) {
    if (!Wielokrotny || s.Contains(ssCtrl) || s.Contains(ssAlt)) return;
    if (klawisz == VK_ADD || klawisz == VK_SUBTRACT) {
      const int akcja = klawisz == VK_ADD ? 1 : -1;
      if (s.Contains(ssShift)) {
        Zaznacz(akcja, -1);
      } else if (Edi->DSLista->GetCount() > 0) {
        Zaznacz(akcja, GrLista->GetSelRow());
        GrLista->SetSelRow(GrLista->GetSelRow() + 1);
      }
      klawisz = 0;
    } else if (klawisz == VK_MULTIPLY && !s.Contains(ssShift)) {
      Zaznacz(0, -1);
      klawisz = 0;
    }
  };
  GrLista->OnSelectCell = [this](TObject*) { UstawStan(); };
}

// Gives the DSLista position behind a grid row, or -1 for a row outside the filtered list, which
// includes the -1 selection of an empty grid.
int TFmTRVListaEDI::Pozycja(int wiersz) const {
  return wiersz >= 0 && wiersz < Indeks.GetCount() ? Indeks.GetValues(wiersz) : -1;
}

// Although const, this moves the DSLista cursor to pozycja and leaves it there. An out-of-range
// position counts as unmarked.
bool TFmTRVListaEDI::Zaznaczony(int pozycja) const {
  if (pozycja < 0 || pozycja >= Edi->DSLista->GetCount()) return false;
  Edi->DSLista->SetPosition(pozycja);
  return Edi->DSLista->FieldByName("Wybrany")->GetAsInteger() != 0;
}

void TFmTRVListaEDI::UstawZnacznik(int pozycja, bool znak) {
  Edi->DSLista->SetPosition(pozycja);
  Edi->DSLista->FieldByName("Wybrany")->SetAsInteger(znak ? 1 : 0);
}

// Rebuilds Indeks for the chosen type and keeps the same file selected if it is still visible.
// With visible positions 1 and 3, Indeks becomes {1, 3}, and a file at position 3 that was
// selected lands on row 1. If it was filtered out the first row is taken, and an empty list gives
// -1.
void TFmTRVListaEDI::Filtruj() {
  const int typ = TypPozycji(CbFiltrTypDok->GetItemIndex());
  // Must be read before Indeks is cleared, since the selected row has a meaning only through the
  // old map.
  const int zapamietana = Pozycja(GrLista->GetSelRow());
  Indeks.Clear();
  int biezacy = -1;
  TMDataSet* ds = Edi->DSLista;
  for (int i = 0; i < ds->GetCount(); ++i) {
    ds->SetPosition(i);
    const bool widoczny = typ < 0 || TypImportu(Edi, ds->FieldByName("TypDok")->GetAsString()) == typ;
    if (widoczny) {
      if (i == zapamietana) biezacy = Indeks.GetCount();
      Indeks.Add(i);
    }
    // A hidden file never keeps its mark, so nothing the user can't see is imported. In single
    // choice all marks go; the OK button sets the only one.
    if (!widoczny || !Wielokrotny) UstawZnacznik(i, false);
  }
  if (biezacy < 0 && Indeks.GetCount() > 0) biezacy = 0;
  GrLista->SetRows(Indeks.GetCount());
  GrLista->SetSelRow(biezacy);
  GrLista->Invalidate();
  UstawStan();
}

bool TFmTRVListaEDI::UstawWiersz(int wiersz) {
  const int p = Pozycja(wiersz);
  if (p < 0 || p >= Edi->DSLista->GetCount()) return false;
  Edi->DSLista->SetPosition(p);
  return true;
}

// Walks the whole data set and leaves its cursor on the last record, so callers must position
// again before reading fields.
int TFmTRVListaEDI::IleZaznaczonych() const {
  int n = 0;
  for (int i = 0; i < Edi->DSLista->GetCount(); ++i) n += Zaznaczony(i) ? 1 : 0;
  return n;
}

// akcja above 0 marks, below 0 unmarks and 0 inverts. A negative wiersz means all visible files,
// and the hidden ones are then unmarked whatever the action; otherwise only that row changes.
void TFmTRVListaEDI::Zaznacz(int akcja, int wiersz) {
  auto zastosuj = [&](int pozycja) {
    const bool teraz = Zaznaczony(pozycja);
    UstawZnacznik(pozycja, akcja > 0 || (akcja == 0 && !teraz));
  };
  if (wiersz < 0) {
    std::vector<bool> widoczne(static_cast<std::size_t>(Edi->DSLista->GetCount()), false);
    // The values in Indeks are used as subscripts here, so they must be valid DSLista positions.
    // After a record is deleted the map has to be rebuilt before this runs.
    for (int r = 0; r < Indeks.GetCount(); ++r) widoczne[static_cast<std::size_t>(Indeks.GetValues(r))] = true;
    for (int i = 0; i < Edi->DSLista->GetCount(); ++i) {
      if (widoczne[static_cast<std::size_t>(i)])
        zastosuj(i);
      else
        UstawZnacznik(i, false);
    }
    GrLista->Invalidate();
  } else if (UstawWiersz(wiersz)) {
    zastosuj(Pozycja(wiersz));
    GrLista->InvalidateRowEx(wiersz);
  }
  UstawStan();
}

// Serves Enter and double click. In single choice it confirms at once. In multiple choice it first
// makes the current file the only marked one, and confirms when that is already so: with files A
// and B marked, Enter on A leaves just A, and a second Enter accepts.
void TFmTRVListaEDI::WybierzBiezacy() {
  const int wiersz = GrLista->GetSelRow();
  const int p = Pozycja(wiersz);
  if (p < 0) return;
  if (Wielokrotny) {
    if (IleZaznaczonych() == 1 && Zaznaczony(p)) {
      StatBar->ButtonByName("OK")->DoClick();
      return;
    }
    Zaznacz(-1, -1);
    Zaznacz(1, wiersz);
    return;
  }
  StatBar->ButtonByName("OK")->DoClick();
}

void TFmTRVListaEDI::GrListaGetText(int kolumna, int wiersz, AnsiString& tekst) {
  tekst.clear();
  // The column number is resolved through the active sections of the header, not through kSekcje,
  // so the text follows the columns actually shown.
  if (!UstawWiersz(wiersz) || kolumna < 0 || kolumna >= HdLista->GetActiveSectionCount()) return;
  const AnsiString sekcja = HdLista->GetActiveSections(kolumna)->GetName();
  TMDataSet* ds = Edi->DSLista;
  if (sekcja == "ImportTyp") {
    tekst = KodTypuEDI(TypImportu(Edi, ds->FieldByName("TypDok")->GetAsString()), true);
  } else if (sekcja == "Data") {
    TMField* f = ds->FieldByName("Data");
    if (!f->GetIsNull()) tekst = TdtTools::ToString(f->GetAsDateTime(), 1);
  } else if (TMField* f = ds->FindField(sekcja)) {
    tekst = f->GetAsString();
  }
}

void TFmTRVListaEDI::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == CbFiltrTypDok) {
    // The filter is left out of the Tab order; F6 moves the focus to it from the grid.
    CbFiltrTypDok->SetTabStop(false);
    return;
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVListaEDI::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == CbFiltrTypDok) {
    // A disabled combo means the type is imposed, and the list is then not filtered again from
    // here.
    if (CbFiltrTypDok->GetEnabled()) Filtruj();
    return;
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVListaEDI::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrLista) {
    przejdzDalej = false;
    // Plain Enter in the grid chooses the current file; Ctrl+Enter goes on to the base dialog.
    if (!ctrlEnter) {
      WybierzBiezacy();
      return;
    }
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVListaEDI::UstawPrzyciski(TMStatusButtonBar* pasek) {
  const bool sa = Indeks.GetCount() > 0;
  // Single choice needs just a row, multiple choice also needs at least one mark.
  if (TMStatusButton* b = pasek->FindButton("OK")) b->SetEnabled(sa && (!Wielokrotny || IleZaznaczonych() > 0));
  if (TMStatusButton* b = pasek->FindButton("Usun")) b->SetEnabled(sa);
  if (TMStatusButton* b = pasek->FindButton("WskazPlik")) b->SetEnabled(Edi->WskazPlik && !TypNarzucony);
  for (const char* n : {"Ins", "Del"}) UstawPrzyciskPaska(pasek, n, Wielokrotny, Wielokrotny);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVListaEDI::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    ZatwierdzKontrolki();
    if (Wielokrotny) {
      if (IleZaznaczonych() > 0) SetModalResult(mrOk);
    } else if (UstawWiersz(GrLista->GetSelRow())) {
      // In single choice the mark is set only now, so the caller finds the result in Wybrany in
      // both modes.
      UstawZnacznik(Pozycja(GrLista->GetSelRow()), true);
      SetModalResult(mrOk);
    }
    return true;
  }
  if (przycisk->HasName("Ins") || przycisk->HasName("Del")) {
    if (!Wielokrotny) return false;
    Zaznacz(przycisk->HasName("Ins") ? 1 : -1, -1);
    return true;
  }
  if (przycisk->HasName("WskazPlik")) {
    if (!dozwolony || !Edi->WskazPlik || TypNarzucony) return false;
    SetModalResult(mrWskazPlik);
    return true;
  }
  if (przycisk->HasName("Usun")) {
    if (!dozwolony) return true;
    const int wiersz = GrLista->GetSelRow();
    if (!UstawWiersz(wiersz)) return true;
    const int pozycja = Pozycja(wiersz);
    TStringList pliki;
    pliki.Add(Trim(Edi->DSLista->FieldByName("Sciezka")->GetAsString()));
    if (Edi->UsunPlikiEDI(&pliki)) {
      // Positions again, so that Delete hits the record of the removed file wherever the call
      // above left the cursor.
      Edi->DSLista->SetPosition(pozycja);
      Edi->DSLista->Delete();
      // The cursor goes to the file that followed, when it stays visible.
      Indeks.Clear();
      GrLista->SetRows(0);
      // After the deletion the following record has taken the same position: with position 2 of 5
      // deleted, the former 3 is now 2. If the last one was deleted, -1 matches no row and the
      // selection made by Filtruj stays.
      const int nastepny = pozycja < Edi->DSLista->GetCount() ? pozycja : -1;
      Filtruj();
      for (int r = 0; r < Indeks.GetCount(); ++r)
        if (Indeks.GetValues(r) == nastepny) GrLista->SetSelRow(r);
      UstawStan();
    }
    return true;
  }
  if (przycisk->HasName("FiltrTypDok")) {
    if (!dozwolony) return false;
    if (GetAktywnaKontrolka() == GrLista && CbFiltrTypDok->GetEnabled()) {
      CbFiltrTypDok->SetFocus();
      CbFiltrTypDok->SetDroppedDown(true);
    }
    return true;
  }
  // "Anuluj" and the rest as in any dialog ("OK" is answered above).
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// tryb 0 starts with all files shown, another value preselects typEDI in the filter, and 2 also
// locks it there. Returns true only when at least one record is left marked for import.
bool WybierzListeEDI(TDmTRVEDI* edi, bool wielokrotny, std::uint8_t typEDI, int tryb) {
  TModalResult wynik = mrCancel;
  TMDataSet* ds = edi->DSLista;
  if (!ds->GetActive()) ds->Open();
  if (ds->GetCount() == 0) {
    // With an imposed type, or when picking from disk is not allowed, an empty list ends the
    // import here.
    if (!edi->WskazPlik || tryb == 2) {
      Application->MessageBox("Brak plików do importu", "Import dokumentu z EDI", MB_OK | MB_ICONWARNING);
      return false;
    }
    if (wielokrotny &&
        Application->MessageBox("Brak plików ze sklepów w liście dostarczonej przez sterownik.\r\n"
                                "Możliwe że odpowiedni parametr w konfiguracji EDI nie został poprawnie ustawiony.\r\n"
                                "Czy chcesz ręcznie wskazać plik na dysku ?",
                                "Lista wyboru plików EDI", MB_YESNO | MB_ICONQUESTION) != IDYES)
      return false;
    // There is nothing to list, so the window is skipped and the disk dialog below opens directly.
    wynik = mrWskazPlik;
  } else {
    auto okno = std::make_unique<TFmTRVListaEDI>(nullptr, wielokrotny, edi);
    TVelListOfIntegers szerokosci;
    okno->WczytajUstawieniaOkna(kKlucz, &szerokosci);
    TMSections* sekcje = okno->HdLista->GetSections();
    // Bounded by both counts, since the saved widths may be fewer or more than the present
    // columns; on the first run there may be none.
    for (int i = 0; i < szerokosci.GetCount() && i < sekcje->GetCount(); ++i)
      sekcje->GetSections(i)->SetSize(szerokosci.GetValues(i));
    TComboBox* cb = okno->CbFiltrTypDok;
    cb->GetItems()->Add("<wszystkie>");
    int wybrana = 0;
    for (int i = 1; TFmTRVListaEDI::TypPozycji(i) >= 0; ++i) {
      cb->GetItems()->Add(KodTypuEDI(static_cast<std::uint8_t>(TFmTRVListaEDI::TypPozycji(i)), true));
      if (tryb != 0 && TFmTRVListaEDI::TypPozycji(i) == typEDI) wybrana = i;
    }
    cb->SetItemIndex(wybrana);
    // The lock needs a type that was found in the combo. If typEDI can't be imported, wybrana
    // stays 0 and the filter remains free on all files.
    okno->TypNarzucony = wybrana > 0 && tryb == 2;
    // The filter may be changed unless the setting holds it.
    for (TControl* c : {static_cast<TControl*>(cb), static_cast<TControl*>(okno->LblFiltrTypDok1),
                        static_cast<TControl*>(okno->LblFiltrTypDok2)})
      c->SetEnabled(!okno->TypNarzucony);
    okno->OdswiezKontrolki();
    // Called directly because the grid has no rows until now, and a locked combo would not trigger
    // the filtering itself. It must follow SetItemIndex, which it reads.
    okno->Filtruj();
    wynik = okno->ShowModal();
    szerokosci.Clear();
    for (int i = 0; i < sekcje->GetCount(); ++i) szerokosci.Add(sekcje->GetSections(i)->GetSize());
    okno->ZapiszUstawieniaOkna(kKlucz, &szerokosci);
  }
  // Any result but OK drops the marks, so a cancelled choice leaves none behind and a file picked
  // from disk will be the only one marked.
  if (wynik != mrOk)
    for (int i = 0; i < ds->GetCount(); ++i) {
      ds->SetPosition(i);
      ds->FieldByName("Wybrany")->SetAsInteger(0);
    }
  if (wynik == mrWskazPlik && edi->WskazPlik) {
    edi->OpenDlg->SetFileName("");
    if (edi->OpenDlg->Execute()) {
      // The picked file joins DSLista as a marked record holding just its path, so the caller
      // handles it like a listed one.
      ds->Append();
      ds->FieldByName("Sciezka")->SetAsString(edi->OpenDlg->GetFileName());
      ds->FieldByName("Wybrany")->SetAsInteger(1);
      wynik = mrOk;
    } else {
      wynik = mrCancel;
    }
  }
  return wynik == mrOk;
}
