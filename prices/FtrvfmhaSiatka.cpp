// The price grid of the schedule form: one row per goods of the row order
// (and the add row while the plan may change), its texts, edit styles,
// check marks, typed prices, Enter, keys, colours, pictures and the sort by
// a click on a column title. The grid keeps no data.
#include "prices/Ftrvfmha.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "framework/Ftrvprot.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "goods/windows/Dtrvlitw.h"
#include "prices/Dtrvharm.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/Controls.h"

namespace {

// Serves the price grid's events by working out each answer on request: a row number becomes a
// goods id through KolejnoscTowarow, a column becomes a code through its section name, and the
// text then comes from the goods buffer or from the purchase or sale entry. Typed prices travel
// the other way, through CelCeny into the entry. Ticks live in ZaznaczoneTowary, and code that
// changes them ends with PoZmianieZaznaczenia. Painting takes goods from the buffer only, so
// WczytajBrakujaceTowary has to load missing ones beforehand.
const char* const NazwyKolumn[] = {"Nazwa",     "Kod",     "CKU",      "AktZak",  "AktDet",  "CenaZak", "MarzaDet",
                                   "RabatHurt", "NarzutNoc", "CenaDet", "CenaHurt", "CenaDod", "CenaNoc"};
// Codes are indexes into NazwyKolumn. Reordering that table would silently change the meaning of
// these constants, of the cases in TekstCeny and of the sort keys in HdCenySectionClick.
constexpr std::uint8_t kKodCenaZak = 5;
constexpr std::uint8_t kKodCenaDet = 9;
// Levels of the codes 9..12: retail, wholesale, additional, night.
constexpr int PoziomyCen[] = {1, 2, 4, 3};

// What the grid reads of one goods in the goods buffer.
struct TTowarSiatki {
  // The defaults are what callers get when there is no buffer or the goods isn't in it: blank
  // texts, zero prices and an active item, so such a row paints empty and without the inactive
  // mask.
  AnsiString Nazwa, Kod, CKU;
  Extended CenaEw = 0, CenaDet = 0;
  StawkaVat Stawka = 0;
  int TypTowaru = 0;
  bool Aktywny = true;
};

// A missing field and a null one both give an empty text, so callers needn't tell them apart.
AnsiString Tekst(TTRVBuforTowarow* bufor, const char* nazwa) {
  TMField* pole = bufor->FindField(nazwa);
  return pole && !pole->GetIsNull() ? AnsiString(Trim(pole->GetAsString())) : AnsiString();
}

// Read under the buffer's lock, released also when a read raises; zBazy: an
// item the buffer lacks is read from the database (painting asks the buffer only).
TTowarSiatki CzytajTowar(TDmTRVWDWykazy* wykazy, int towId, bool zBazy = false) {
  TTowarSiatki t;
  TTRVBuforTowarow* bufor = wykazy->BuforTowarow;
  if (!bufor) return t;
  TTRVBlokadaTowaru blokada(bufor, towId, zBazy);
  // FindField takes no goods id, so the reads below rely on the lock having placed the buffer on
  // towId. Without it the fields could belong to another goods, hence the defaults.
  if (!blokada.Jest()) return t;
  t.Nazwa = Tekst(bufor, "Nazwa");
  t.Kod = Tekst(bufor, "Kod");
  t.CKU = Tekst(bufor, "CKU");
  if (TMField* p = bufor->FindField("CenaEw")) t.CenaEw = CenaZPola(p);
  if (TMField* p = bufor->FindField("CenaDet")) t.CenaDet = CenaZPola(p);
  if (TMField* p = bufor->FindField("Stawka")) t.Stawka = StawkaVatZPola(p);
  if (TMField* p = bufor->FindField("TypTowaru")) t.TypTowaru = p->GetIsNull() ? 0 : p->GetAsInteger();
  // A null flag counts as active; only a stored 0 makes the goods inactive, which agrees with
  // TowarUsuniety on the save side.
  if (TMField* p = bufor->FindField("Aktywny")) t.Aktywny = p->GetIsNull() || p->GetAsInteger() != 0;
  return t;
}

}  // namespace

// Gives -1 for a row outside the goods, including the add row, whose number equals GetIlosc().
// With 3 goods, rows 0 to 2 give ids and row 3 gives -1.
int TFmTRVFormularzHarmWpisu::TowarWiersza(int wiersz) {
  return wiersz >= 0 && wiersz < KolejnoscTowarow->GetIlosc() ? KolejnoscTowarow->GetTowId(wiersz) : -1;
}

// Matches the section by name and not by position, so codes stay right when the column layout
// changes. With doEdycji the answer narrows to whether the column takes typing now. An unknown
// column also leaves kod at 0, the code of the name column, so kod means something only once the
// name has been matched.
bool TFmTRVFormularzHarmWpisu::KodKolumny(int kolumna, std::uint8_t& kod, bool doEdycji) {
  kod = 0;
  if (kolumna < 0 || kolumna >= HdCeny->GetActiveSectionCount()) return false;
  TMSection* sekcja = HdCeny->GetActiveSections(kolumna);
  bool znany = false;
  for (std::uint8_t i = 0; i < std::size(NazwyKolumn) && !znany; ++i)
    if (sekcja->HasName(NazwyKolumn[i])) {
      kod = i;
      znany = true;
    }
  if (!znany) return false;
  if (!doEdycji) return true;
  // Column 0 carries the check box whatever section stands there, so it is refused for typing even
  // when it holds a price.
  if (kolumna == 0) return false;
  if (kod == kKodCenaZak) return CzyCenyZakupu();
  // The table ends at code 12, so this covers the four sale prices. Codes 6 to 8 are computed from
  // other prices and fall through to false.
  if (kod >= kKodCenaDet) return CzyCenySprzedazy();
  return false;
}

// Gives -1 when no column takes typing at the moment; EnterWKontrolce has to check for it before
// it moves the selection.
int TFmTRVFormularzHarmWpisu::PierwszaKolumnaEdycji() {
  std::uint8_t kod = 0;
  for (int k = 1; k < HdCeny->GetActiveSectionCount(); ++k)
    if (KodKolumny(k, kod, true)) return k;
  return -1;
}

// Codes 0 to 4 come from the goods itself, 5 and 9 to 12 from the plan's entries, and 6 to 8 are
// worked out from two prices. The text stays empty when the scope is off, the goods isn't in the
// entry or the user lacks the right to purchase prices, so an empty cell is not a price of 0.
void TFmTRVFormularzHarmWpisu::TekstCeny(std::uint8_t kod, int towId, AnsiString& tekst, bool doWyswietlenia) {
  tekst = "";
  // Edit texts carry no thousand groups, so that a confirmed text reads back as it was.
  const bool grupy = doWyswietlenia;
  const TTowarSiatki t = CzytajTowar(Wykazy, towId);
  // Prices are held net. With CenySprzedazyBrutto the text alone is turned gross at the goods' VAT
  // rate, and GrCenyAcceptText converts a typed one back.
  auto sprzedazy = [&](Extended netto) {
    return CenySprzedazyBrutto ? CenaBruttoNaTekst(t.Stawka, grupy, netto) : CenaNaTekst(grupy, netto);
  };
  // The result of PodajCene isn't looked at, which is why cena starts at 0 and why the callers
  // first check that the goods is in the entry.
  auto nowa = [towId](TDmTRVHarmWpis* w, int poziom) {
    Extended cena = 0;
    w->PodajCene(towId, poziom, cena);
    return cena;
  };
  switch (kod) {
    case 0: tekst = t.Nazwa; break;
    case 1: tekst = t.Kod; break;
    case 2: tekst = t.CKU; break;
    case 3:
      // The same flag guards case 5 and the margin in case 6: a margin shown next to the retail
      // price would let the user work out the purchase price.
      if (!BrakPrawaCenZakupu) tekst = CenaNaTekst(grupy, t.CenaEw);
      break;
    case 4: tekst = sprzedazy(t.CenaDet); break;
    case 5:
      if (!BrakPrawaCenZakupu && CzyCenyZakupu() && GetWpisZakupu()->CzyTowarWpisany(towId))
        tekst = CenaNaTekst(grupy, nowa(GetWpisZakupu(), 1));
      break;
    case 6:
    case 7:
    case 8: {
      TDmTRVHarmWpis* ws = GetWpisSprzedazy();
      if (!CzyCenySprzedazy() || !ws->CzyTowarWpisany(towId)) break;
      const Extended det = nowa(ws, 1);
      if (kod == 6) {
        if (BrakPrawaCenZakupu) break;
        TDmTRVHarmWpis* wz = GetWpisZakupu();
        // A planned purchase price wins; without one the goods' current CenaEw serves as the cost,
        // so a margin can appear even when the plan changes sale prices only.
        const Extended zakup = CzyCenyZakupu() && wz->CzyTowarWpisany(towId) ? nowa(wz, 1) : t.CenaEw;
        TTRVMarza marza(RachunekMarzy);
        if (marza.UstalZCen(nullptr, zakup, det)) tekst = marza.GetTekstDwaMiejsca();
        break;
      }
      const Extended cena = nowa(ws, kod == 7 ? 2 : 3);
      // With this option the wholesale and night prices are shown as margins over the retail
      // price, reckoned like column 6. Otherwise code 7 is a discount from retail and code 8 a
      // surcharge on it.
      if (WszystkieCenySpLiczoneOdCenyZak) {
        TTRVMarza marza(RachunekMarzy);
        if (marza.UstalZCen(nullptr, det, cena)) tekst = marza.GetTekstDwaMiejsca();
      } else if (kod == 7) {
        TTRVRabatHurtowy rabat(RachunekRabatuHurtowego);
        if (rabat.UstalZCen(nullptr, det, cena)) tekst = rabat.GetTekstDwaMiejsca();
      } else {
        TTRVNarzutNocny narzut(RachunekNarzutuNocnego);
        if (narzut.UstalZCen(nullptr, det, cena)) tekst = narzut.GetTekstDwaMiejsca();
      }
      break;
    }
    case 9:
    case 10:
    case 11:
    case 12:
      if (CzyCenySprzedazy() && GetWpisSprzedazy()->CzyTowarWpisany(towId))
        tekst = sprzedazy(nowa(GetWpisSprzedazy(), PoziomyCen[kod - kKodCenaDet]));
      break;
    default: break;
  }
}

void TFmTRVFormularzHarmWpisu::TekstKomorki(int kolumna, int towId, AnsiString& tekst, bool doWyswietlenia) {
  std::uint8_t kod = 0;
  tekst = "";
  if (KodKolumny(kolumna, kod, false)) TekstCeny(kod, towId, tekst, doWyswietlenia);
}

void TFmTRVFormularzHarmWpisu::GrCenyGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt = "";
  const int towId = TowarWiersza(ARow);
  if (towId >= 0) {
    TekstKomorki(ACol, towId, Txt, true);
    return;
  }
  std::uint8_t kod = 0;
  // The prompt follows the name column wherever it stands, since the test is on the code and not
  // on ACol. KodKolumny has to succeed before kod is compared, because kod is 0 from the start.
  if (ARow == KolejnoscTowarow->GetIlosc() && KodKolumny(ACol, kod, false) && kod == 0 && CzyEdycjaPlanu())
    Txt = "<dodaj towary>";
}

void TFmTRVFormularzHarmWpisu::GrCenyGetEditText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt = "";
  const int towId = TowarWiersza(ARow);
  if (towId >= 0) TekstKomorki(ACol, towId, Txt, false);
}

void TFmTRVFormularzHarmWpisu::GrCenySelectCell(TObject*) { UstawStan(); }

// Begins with a static, locked cell and opens up goods rows only, so the add row can be neither
// ticked nor typed into. GrCenyAcceptText makes its own test of whether the plan may change before
// it stores anything.
void TFmTRVFormularzHarmWpisu::GrCenyGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                  bool& AllowEdit) {
  EditStyle = mesStatic;
  AllowEdit = false;
  if (TowarWiersza(ARow) < 0) return;
  std::uint8_t kod = 0;
  if (ACol == 0) {
    EditStyle = mesLeftCheck;
  } else if (KodKolumny(ACol, kod, true)) {
    EditStyle = mesEdit;
    AllowEdit = true;
  }
}

void TFmTRVFormularzHarmWpisu::GrCenyGetCheckState(TMCustomGrid*, int ACol, int ARow, bool& Checked, bool& Enabled) {
  const int towId = TowarWiersza(ARow);
  Checked = Enabled = false;
  if (ACol != 0 || towId < 0) return;
  Checked = ZaznaczoneTowary->Contains(towId);
  Enabled = true;
}

void TFmTRVFormularzHarmWpisu::GrCenyButtonClick(TMCustomGrid*, int ACol, int ARow, bool& Down) {
  const int towId = TowarWiersza(ARow);
  if (ACol != 0 || towId < 0) return;
  ZaznaczTowar(towId, Down);
}

void TFmTRVFormularzHarmWpisu::ZaznaczTowar(int towId, bool zaznacz) {
  if (zaznacz)
    ZaznaczoneTowary->Add(towId);
  else
    ZaznaczoneTowary->Remove(towId);
  PoZmianieZaznaczenia();
}

// Called once the set is complete, after the loop when many goods change, so the form state and
// the title are not rebuilt for each goods.
void TFmTRVFormularzHarmWpisu::PoZmianieZaznaczenia() {
  UstawStan();
  UstawTytul();
}

// Turns a column code into the entry and the level that a typed price belongs to; code 10 gives
// the sale entry and level 2. False leaves wpis and poziom untouched and covers the computed
// columns, a side out of scope and purchase prices the user may not see.
bool TFmTRVFormularzHarmWpisu::CelCeny(std::uint8_t kod, TDmTRVHarmWpis*& wpis, int& poziom) {
  if (kod == kKodCenaZak) {
    if (!CzyCenyZakupu() || BrakPrawaCenZakupu) return false;
    wpis = GetWpisZakupu();
    poziom = 1;
    return true;
  }
  if (kod >= kKodCenaDet && kod <= kKodCenaDet + 3) {
    if (!CzyCenySprzedazy()) return false;
    wpis = GetWpisSprzedazy();
    poziom = PoziomyCen[kod - kKodCenaDet];
    return true;
  }
  return false;
}

void TFmTRVFormularzHarmWpisu::GrCenyAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString Value, int) {
  std::uint8_t kod = 0;
  const int towId = TowarWiersza(ARow);
  if (!CzyEdycjaPlanu() || towId < 0 || !KodKolumny(ACol, kod, false)) return;
  TDmTRVHarmWpis* wpis = nullptr;
  int poziom = 0;
  if (!CelCeny(kod, wpis, poziom)) return;
  // Clearing one cell takes the goods out of the whole entry, as UsunTowar gets no level: an
  // emptied night price removes the retail, wholesale and additional ones too. The row itself
  // stays.
  if (Trim(Value).empty()) {
    wpis->UsunTowar(towId);
    GrCeny->InvalidateRowEx(ARow);
    return;
  }
  // The rate is read with zBazy set, because a goods missing from the buffer would give the
  // default rate and a wrong net price would be stored. At a rate of 23% a typed 123.00 becomes
  // 100.00 net.
  const Extended cena = wpis == GetWpisSprzedazy() && CenySprzedazyBrutto
                            ? CenaNettoZTekstuBrutto(Value, CzytajTowar(Wykazy, towId, true).Stawka)
                            : CenaZTekstu(Value);
  // Comes before UstawCene so that the goods is in the entry when its level is set.
  wpis->DodajTowar(towId, -1);
  wpis->UstawCene(towId, poziom, cena);
  GrCeny->InvalidateRowEx(ARow);
}

// The flag covers just this call and lets GrCenyNavigation recognise it. EnterWKontrolce relies on
// that to get the selected cell into edit mode.
void TFmTRVFormularzHarmWpisu::ZamknijEdytorBezRuchu() {
  TTRVFlaga flaga(ZatwierdzanieBezRuchu);
  GrCeny->HideEditorNoMove();
}

void TFmTRVFormularzHarmWpisu::GrCenyNavigation(TMCustomGrid*, TMGridNavigation Nav, int& ACol, int& ARow,
                                                int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled) {
  GrCeny->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  Handled = true;
  // Set after DefaultNavigation so that its value for EdMode doesn't win. Without the flag, a
  // navigation of mgnNone keeps whatever the default decided.
  if (Nav == mgnNone && ZatwierdzanieBezRuchu) EdMode = true;
}

// In the grid Enter commits an open editor and moves on, opens a cell for typing on a goods row,
// or opens the goods list on the add row. In these cases przejdzDalej is cleared to keep the focus
// in the grid.
void TFmTRVFormularzHarmWpisu::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrCeny) {
    if (GrCeny->GetEditorMode()) {
      przejdzDalej = false;
      GrCeny->HideEditorGoForward();
      return;
    }
    if (!CzyEdycjaPlanu()) return;
    const int wiersz = GrCeny->GetSelRow();
    if (TowarWiersza(wiersz) >= 0) {
      przejdzDalej = false;
      int kolumna = GrCeny->GetSelCol();
      std::uint8_t kod = 0;
      // A selected column that takes no typing, such as the name, sends Enter to the first one
      // that does.
      if (!KodKolumny(kolumna, kod, true)) kolumna = PierwszaKolumnaEdycji();
      if (kolumna < 0) return;
      GrCeny->SetSelCol(kolumna);
      ZamknijEdytorBezRuchu();
    } else if (wiersz == KolejnoscTowarow->GetIlosc()) {
      przejdzDalej = false;
      DodajTowaryZListy();
    }
    return;
  }
  if (kontrolka == EdSklepy && ((CentralaSieci() && GetWpis()->GetNarzucany()) || Wykazy->CentralaModemowa)) {
    przejdzDalej = KliknijPrzycisk(SbSklepy);
    // Ctrl+Enter still presses the button but keeps the focus on the field whatever the click
    // returned.
    if (ctrlEnter) przejdzDalej = false;
    return;
  }
  TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVFormularzHarmWpisu::WczytajBrakujaceTowary() {
  TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
  if (!bufor || !KolejnoscTowarow) return;
  for (int i = 0; i < KolejnoscTowarow->GetIlosc(); ++i) {
    // The lock is taken and dropped at once: asking for it with true is what brings a missing
    // goods in from the database.
    TTRVBlokadaTowaru blokada(bufor, KolejnoscTowarow->GetTowId(i), true);
  }
}

void TFmTRVFormularzHarmWpisu::DodajTowaryZListy() {
  if (!CzyEdycjaPlanu()) return;
  TDmTRVListaTowarow* lista = GetListaTowarow();
  TVelSetOfIntegers pomijane, wybrane;
  KolejnoscTowarow->PodajTowary(&pomijane);
  bool ok = false;
  // The list now points at a local set, so the pointer is cleared on the normal path and on the
  // throwing one; otherwise it would outlive pomijane.
  lista->TowaryWykluczone = &pomijane;
  try {
    ok = lista->WybierzWiele(&wybrane, false);
  } catch (...) {
    lista->TowaryWykluczone = nullptr;
    throw;
  }
  lista->TowaryWykluczone = nullptr;
  if (!ok || wybrane.GetIsEmpty()) return;
  for (int i = 0; i < wybrane.GetCount(); ++i) KolejnoscTowarow->Dodaj(wybrane.GetValues(i), -1);
  // Has to come before the grid is refreshed, since painting doesn't go to the database and would
  // show the new rows blank.
  WczytajBrakujaceTowary();
  // The goods just added replace the earlier ticks, so the user can go on working with them as a
  // group.
  ZaznaczoneTowary->CopySet(&wybrane);
  DaneDoKontrolki(GrCeny);
  PoZmianieZaznaczenia();
}

void TFmTRVFormularzHarmWpisu::GrCenyKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  const bool ctrlAlt = Shift.Contains(ssCtrl) || Shift.Contains(ssAlt);
  const bool shift = Shift.Contains(ssShift);
  // Cleared at each key press, so a character held back for one key isn't held back for the next.
  PominZnakSiatki = false;
  if (Key == VK_SPACE || Key == VK_ADD || Key == VK_SUBTRACT || Key == VK_MULTIPLY) {
    // Space is left to the grid, and in an open editor the signs are ordinary typed characters.
    if (GrCeny->GetEditorMode() || Key == VK_SPACE) return;
    // The key is consumed and its character must not open the cell editor.
    const WORD klawisz = Key;
    Key = 0;
    PominZnakSiatki = true;
    KlawiszZaznaczania(klawisz, Shift);
    return;
  }
  if ((Key == VK_UP || Key == VK_DOWN) && shift && !ctrlAlt && CzyEdycja()) {
    const bool dol = Key == VK_DOWN;
    // Consumed even when no move follows, so the grid doesn't shift the selection on its own at
    // the edge of the list or on the add row.
    Key = 0;
    const int wiersz = GrCeny->GetSelRow();
    if (TowarWiersza(wiersz) < 0 || !KolejnoscTowarow->Przesun(wiersz, dol)) return;
    // The selection follows the goods: row 4 moved down is selected as row 5. Only the two rows
    // that changed places are repainted.
    const int nowy = dol ? wiersz + 1 : wiersz - 1;
    GrCeny->SetSelRow(nowy);
    GrCeny->InvalidateRowEx(wiersz);
    GrCeny->InvalidateRowEx(nowy);
    PoZmianieZaznaczenia();
  }
}

// Plus ticks and minus unticks the current goods and steps down; with Shift they act on all goods,
// and the star inverts the ticks. Ctrl and Alt combinations do nothing here, although
// GrCenyKeyDown has already consumed the key.
void TFmTRVFormularzHarmWpisu::KlawiszZaznaczania(WORD Key, TShiftState Shift) {
  if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
  const bool shift = Shift.Contains(ssShift);
  const int ile = KolejnoscTowarow->GetIlosc();
  if ((Key == VK_ADD || Key == VK_SUBTRACT) && shift) {
    for (int i = 0; i < ile; ++i)
      if (Key == VK_ADD)
        ZaznaczoneTowary->Add(KolejnoscTowarow->GetTowId(i));
      else
        ZaznaczoneTowary->Remove(KolejnoscTowarow->GetTowId(i));
    GrCeny->Invalidate();
    PoZmianieZaznaczenia();
  } else if (Key == VK_ADD || Key == VK_SUBTRACT) {
    const int wiersz = GrCeny->GetSelRow();
    const int towId = TowarWiersza(wiersz);
    if (towId < 0) return;
    if (Key == VK_ADD)
      ZaznaczoneTowary->Add(towId);
    else
      ZaznaczoneTowary->Remove(towId);
    GrCeny->InvalidateRowEx(wiersz);
    if (wiersz + 1 < GrCeny->GetRows()) GrCeny->SetSelRow(wiersz + 1);
    PoZmianieZaznaczenia();
  } else if (Key == VK_MULTIPLY && !shift) {
    for (int i = 0; i < ile; ++i) {
      const int towId = KolejnoscTowarow->GetTowId(i);
      // Remove reports whether the goods was ticked, so one call both tests and unticks. With A
      // and C ticked out of A, B and C, only B is ticked afterwards.
      if (!ZaznaczoneTowary->Remove(towId)) ZaznaczoneTowary->Add(towId);
    }
    GrCeny->Invalidate();
    PoZmianieZaznaczenia();
  }
}

void TFmTRVFormularzHarmWpisu::GrCenyGetColors(TMCustomGrid*, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                                               bool Highlighted) {
  std::uint8_t kod = 0;
  if (ARow == KolejnoscTowarow->GetIlosc() && KodKolumny(ACol, kod, false) && kod == 0 && CzyEdycjaPlanu()) {
    FGColor = static_cast<TColor>(Highlighted ? 0x00FF00 : 0x008000);
    return;
  }
  // TColor keeps blue in the high byte, so 0xFF0000 is blue. It marks the current cell within the
  // highlighted row, and only while the grid has the focus.
  if (Highlighted && GetActiveControl() == GrCeny && ACol == GrCeny->GetSelCol())
    BGColor = static_cast<TColor>(0xFF0000);
  // Asking with doEdycji makes the shading follow what can be typed now: closed columns get a pale
  // yellow ground, or pale yellow text in the highlighted row, whose ground is left alone.
  if (!KodKolumny(ACol, kod, true)) {
    if (Highlighted)
      FGColor = static_cast<TColor>(0xAFFFFF);
    else
      BGColor = static_cast<TColor>(0xCFFFFF);
  }
}

void TFmTRVFormularzHarmWpisu::GrCenyCellClick(TMCustomGrid*, int, int ARow, int, int, TMouseButton Button,
                                               TShiftState Shift) {
  if (Button == mbLeft && Shift.Contains(ssDouble) && CzyEdycjaPlanu() && !GrCeny->GetEditorMode() &&
      ARow == KolejnoscTowarow->GetIlosc())
    DodajTowaryZListy();
}

void TFmTRVFormularzHarmWpisu::GrCenyGetImages(TMCustomGrid*, int ARow, int& StatPic, int& StatMask, int& Pic,
                                               int& Mask, bool) {
  StatPic = StatMask = Pic = Mask = -1;
  const int towId = TowarWiersza(ARow);
  if (towId < 0) return;
  const TTowarSiatki t = CzytajTowar(Wykazy, towId);
  // Types 2 and 3 share picture 7 and unknown types fall to 5. A goods the buffer lacks also gets
  // 5 and no mask, through the defaults of TTowarSiatki.
  Pic = t.TypTowaru == 1 ? 6 : t.TypTowaru == 2 || t.TypTowaru == 3 ? 7 : 5;
  Mask = t.Aktywny ? -1 : 0;
}

void TFmTRVFormularzHarmWpisu::HdCenySectionClick(TMMaster*, TMSection* Section, TMouseButton, TShiftState) {
  // An open editor blocks sorting, because its text is accepted by row number and the rows would
  // have moved under it.
  if (GrCeny->GetEditorMode() || !Section) return;
  int kod = -1;
  for (int i = 0; i < static_cast<int>(std::size(NazwyKolumn)); ++i)
    if (Section->HasName(NazwyKolumn[i])) kod = i;
  if (kod < 0) return;
  const bool zakup = CzyCenyZakupu(), sprzedaz = CzyCenySprzedazy();
  TDmTRVHarmWpis* wpis = GetWpis();
  int klucz = -1;
  switch (kod) {
    case 0:
    case 1:
    case 2: klucz = 3 + kod; break;
    case 3:
      if (!BrakPrawaCenZakupu) klucz = 6;
      break;
    // Gross and net need separate keys because the VAT rate can reverse the order: 100 net at 23%
    // is 123 gross, while 110 net at 8% is only 118.80.
    case 4: klucz = CenySprzedazyBrutto ? 13 : 7; break;
    case 5:
      if (zakup && !BrakPrawaCenZakupu) {
        wpis = GetWpisZakupu();
        klucz = 8;
      }
      break;
    case 6:
      if (sprzedaz && !BrakPrawaCenZakupu) {
        wpis = GetWpisSprzedazy();
        // The margin needs a cost from the other entry, so the sale entry is handed the purchase
        // one, or null when purchase prices are out of scope. These fields must be set before
        // Sortuj starts comparing.
        wpis->WpisCenZakupu = zakup ? GetWpisZakupu() : nullptr;
        wpis->OpcjaModyfikatora = RachunekMarzy;
        klucz = 14;
      }
      break;
    case 7:
    case 8:
      if (sprzedaz) {
        wpis = GetWpisSprzedazy();
        // Mirrors the choice made in TekstCeny, so the column is sorted by the same kind of figure
        // that it shows.
        wpis->ModyfikatoryJakoMarze = WszystkieCenySpLiczoneOdCenyZak;
        wpis->OpcjaModyfikatora = WszystkieCenySpLiczoneOdCenyZak ? RachunekMarzy
                                  : kod == 7                      ? RachunekRabatuHurtowego
                                                                  : RachunekNarzutuNocnego;
        klucz = kod == 7 ? 15 : 16;
      }
      break;
    default:
      if (sprzedaz) {
        wpis = GetWpisSprzedazy();
        // Codes 9 to 12 become keys 8 to 11 net or 17 to 20 gross. Key 8 also serves column 5,
        // where wpis is the purchase entry, so the entry and the key together pick the price.
        klucz = (CenySprzedazyBrutto ? 17 : 8) + (kod - kKodCenaDet);
      }
      break;
  }
  if (klucz < 0) return;
  // The goods id is remembered and not the row, since sorting moves the rows and the selection
  // should stay with the goods.
  const int towId = TowarWiersza(GrCeny->GetSelRow());
  KolejnoscTowarow->Sortuj(klucz, true,
                           [wpis](int& wynik, int t1, int k1, int t2, int k2, int kl, bool rosnaco) {
                             wpis->PorownajTowary(wynik, t1, k1, t2, k2, kl, rosnaco);
                           });
  if (towId >= 0) {
    const int wiersz = KolejnoscTowarow->IndeksTowaru(towId);
    if (wiersz >= 0) GrCeny->SetSelRow(wiersz);
  }
  GrCeny->Invalidate();
  PoZmianieZaznaczenia();
}
