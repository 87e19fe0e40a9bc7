// The identification window's command side: the speed buttons with their
// labels, the command bar and its keys, the enabled states, the choice of
// lines by keys, and the searches by state and by name.
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "context/Dwykazy.h"
#include "exchange/edi/Ftrvpoedi.h"
#include "exchange/edi/Ftrvszedi.h"
#include "framework/Utrvform.h"
#include "qx7data/Mdataset.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/StdCtrls.h"

#include <utility>
#include <vector>

namespace {

// One action as shown in the panel: the names of its button and label, the key as text and the
// label's words. The key here is only a caption; the working shortcuts are given to the command
// bar in ZbudujPrzyciski.
struct TAkcja {
  const char* przycisk;
  const char* etykieta;
  const char* klawisz;
  const char* tekst;
};

// The order is binding: ZbudujPrzyciski matches these rows by index with its lists of buttons,
// labels and handlers.
const TAkcja kAkcje[] = {
    {"SbWybor", "LblWybor", "F5", "Wybór towaru"},
    {"SbPrzywroc", "LblPrzywroc", "F6", "Przywróć towar"},
    {"SbKartaNowy", "LblKartaNowy", "F7", "Nowy towar"},
    {"SbUsunPowiazanie", "LblUsunPowiazanie", "F8", "Usuń powiązanie"},
    {"SbAutomat", "LblAutomat", "Shift+F5", "Ponowne wyszukiwanie towarów dla pozycji niepowiązanych"},
    {"SbPrzywrocWszystkie", "LblPrzywrocWszystkie", "Shift+F6",
     "Przywróć wszystkie usunięte towary, powiązane z pozycjami"},
    {"SbNoweWszystkie", "LblNoweWszystkie", "Shift+F7", "Załóż nowe towary dla wszystkich pozycji niepowiązanych"},
    {"SbUsunWszystkie", "LblUsunWszystkie", "Shift+F8",
     "Usuń powiązania (wszystkie lub tylko z towarami usuniętymi)"},
};

const char* const kBrakPowiazania = "Nie znaleziono ani jednej pozycji, która nie byłaby powiązana z jakimś towarem";
const char* const kTowarUsuniety = "Nie znaleziono ani jednej pozycji powiązanej z towarem usuniętym";
const char* const kRozneStawki = "Nie znaleziono ani jednej pozycji powiązanej z towarem o innej stawce VAT";
const char* const kNazwa = "Nie znaleziono ani jednej pozycji z towarem o szukanej nazwie";

}  // namespace

void TFmTRVPorownanieEDI::ZbudujPrzyciski() {
  // Addresses of the form's own fields, so the loop below can store each new control in its
  // member.
  TSpeedButton** przyciski[] = {&SbWybor,   &SbPrzywroc,          &SbKartaNowy,     &SbUsunPowiazanie,
                                &SbAutomat, &SbPrzywrocWszystkie, &SbNoweWszystkie, &SbUsunWszystkie};
  TLabel** etykiety[] = {&LblWybor,   &LblPrzywroc,          &LblKartaNowy,     &LblUsunPowiazanie,
                         &LblAutomat, &LblPrzywrocWszystkie, &LblNoweWszystkie, &LblUsunWszystkie};
  const TNotifyEvent zdarzenia[] = {
      [this](TObject* s) { SbWyborClick(s); },          [this](TObject* s) { SbPrzywrocClick(s); },
      [this](TObject* s) { SbKartaNowyClick(s); },      [this](TObject* s) { SbUsunPowiazanieClick(s); },
      [this](TObject* s) { SbAutomatClick(s); },        [this](TObject* s) { SbPrzywrocWszystkieClick(s); },
      [this](TObject* s) { SbNoweWszystkieClick(s); }, [this](TObject* s) { SbUsunWszystkieClick(s); },
  };
  // The bound is the length of the four tables, which have to grow together with it. Rows are 19
  // high with no gap: for i = 3 the button stands at y = 59 and its label at 61.
  for (int i = 0; i < 8; ++i) {
    const int y = 2 + i * 19;
    auto* b = new TSpeedButton(this);
    b->SetName(kAkcje[i].przycisk);
    b->SetParent(PanPrzyciski);
    b->SetCaption(kAkcje[i].klawisz);
    b->SetBounds(410, y, 64, 19);
    b->OnClick = zdarzenia[i];
    *przyciski[i] = b;
    *etykiety[i] = NowaEtykieta(this, PanPrzyciski, kAkcje[i].etykieta, kAkcje[i].tekst, 480, y + 2, 392);
  }

  PopMenSzukaj = new TPopupMenu(this);
  PopMenSzukaj->SetName("PopMenSzukaj");
  MISzukajBrakPowiazania = NewItem("Szukaj pozycji &niepowiązanych", 0, false, true,
                                   [this](TObject* s) { MISzukajBrakPowiazaniaClick(s); }, "MISzukajBrakPowiazania");
  MISzukajTowarUsuniety = NewItem("Szukaj towarów &usuniętych", 0, false, true,
                                  [this](TObject* s) { MISzukajTowarUsunietyClick(s); }, "MISzukajTowarUsuniety");
  MISzukajRozneStawki = NewItem("Szukaj różnic w stawce &VAT", 0, false, true,
                                [this](TObject* s) { MISzukajRozneStawkiClick(s); }, "MISzukajRozneStawki");
  PopMenSzukaj->GetItems()->Add(MISzukajBrakPowiazania);
  PopMenSzukaj->GetItems()->Add(MISzukajTowarUsuniety);
  PopMenSzukaj->GetItems()->Add(MISzukajRozneStawki);

  DodajOkIAnuluj("Do harmonogramu", "Rezygnacja");
  // The bar is changed as one block, closed by EndUpdate after the last button.
  TMStatusButtons* bar = StatBar->GetButtons();
  bar->BeginUpdate();
  auto dodaj = [bar](const char* nazwa, const char* tekst, TShortCut klawisz, bool widoczny,
                     const char* tekstKlawisza = "") {
    TMStatusButton* b = bar->Add();
    b->SetName(nazwa);
    b->SetText(tekst);
    b->SetShortCut(klawisz);
    // With no text of its own given, the button keeps what SetShortCut gave it.
    if (*tekstKlawisza) b->SetShortCutText(tekstKlawisza);
    b->SetVisible(widoczny);
  };
  // The eight actions have hidden buttons that carry their keys, as the panel already shows the
  // commands. Their names lack the "Sb" prefix and must agree with the table in PrzyciskStatusu,
  // which finds the action by name.
  dodaj("Wybor", "", ShortCut(VK_F5, {}), false);
  dodaj("Przywroc", "", ShortCut(VK_F6, {}), false);
  dodaj("KartaNowy", "", ShortCut(VK_F7, {}), false);
  dodaj("UsunPowiazanie", "", ShortCut(VK_F8, {}), false);
  dodaj("Automat", "", ShortCut(VK_F5, {ssShift}), false);
  dodaj("PrzywrocWszystkie", "", ShortCut(VK_F6, {ssShift}), false);
  dodaj("NoweWszystkie", "", ShortCut(VK_F7, {ssShift}), false);
  dodaj("UsunWszystkie", "", ShortCut(VK_F8, {ssShift}), false);
  dodaj("Szukaj", "Szukaj", ShortCut('S', {ssCtrl}), true);
  dodaj("SzukajWgNazwy", "Szukaj nazwy", ShortCut(VK_F9, {}), true);
  // Hidden as well: the visible "Następny" shows the keys of both directions.
  dodaj("Poprzedni", "", ShortCut('N', {ssShift, ssCtrl}), false);
  dodaj("Nastepny", "Następny", ShortCut('N', {ssCtrl}), true, "[Shift+]Ctrl+N");
  dodaj("Wszystkie", "Zazn. wszystkie", ShortCut(VK_INSERT, {}), true);
  dodaj("Zaden", "Odzn. wszystkie", ShortCut(VK_DELETE, {}), true);
  bar->EndUpdate();

  GrLinie->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrLinieKeyDown(s, k, sh); };
}

void TFmTRVPorownanieEDI::UstawPrzyciski(TMStatusButtonBar* pasek) {
  SetCaption("Identyfikacja towarów przy imporcie (plik EDI \"" + Trim(Plik) + "\")");
  LblWybranych->SetCaption("Pozycji wybranych do wciągnięcia na wpis harmonogramu:");

  const int linia = BiezacaLinia();
  // Tells an unlinked current line from a linked one; the choice, the card and the unlinking
  // buttons all depend on it.
  const bool brak = linia >= 0 && Niepowiazane.Contains(linia);
  auto ustaw = [](TSpeedButton* b, TLabel* l, bool wlaczony) {
    b->SetEnabled(wlaczony);
    l->SetEnabled(wlaczony);
  };
  ustaw(SbWybor, LblWybor, brak);
  ustaw(SbPrzywroc, LblPrzywroc, linia >= 0 && PowiazaneZUsunietymi.Contains(linia) && CzyMoznaPrzywracac());
  // The button's two roles need different conditions: creating needs the right to create, while
  // the card of a linked item opens on any current line. With no current line brak is false, so
  // the label reads "Karta towaru" and the button is off.
  if (brak) {
    LblKartaNowy->SetCaption("Nowy towar");
    ustaw(SbKartaNowy, LblKartaNowy, CzyMoznaZakladac());
  } else {
    LblKartaNowy->SetCaption("Karta towaru");
    ustaw(SbKartaNowy, LblKartaNowy, linia >= 0);
  }
  ustaw(SbUsunPowiazanie, LblUsunPowiazanie, linia >= 0 && !brak);
  ustaw(SbAutomat, LblAutomat, !Niepowiazane.GetIsEmpty());
  ustaw(SbPrzywrocWszystkie, LblPrzywrocWszystkie, !PowiazaneZUsunietymi.GetIsEmpty() && CzyMoznaPrzywracac());
  ustaw(SbNoweWszystkie, LblNoweWszystkie, !Niepowiazane.GetIsEmpty() && CzyMoznaZakladac());
  // On when at least one line is linked; with no lines at all 0 < 0 keeps it off.
  ustaw(SbUsunWszystkie, LblUsunWszystkie, Niepowiazane.GetCount() < IloscLinii());

  if (TMStatusButton* ok = pasek->FindButton("OK")) {
    ok->SetText("Do harmonogramu");
    // The window can be accepted only with at least one line chosen.
    ok->SetEnabled(!Wybrane->GetIsEmpty());
  }
  // Stepping through matches makes sense only while a search is active; a search that finds
  // nothing sets tsBrak and so turns both buttons off.
  for (const char* n : {"Poprzedni", "Nastepny"})
    if (TMStatusButton* b = pasek->FindButton(n)) b->SetEnabled(TrybSzukania != tsBrak);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

// Carries out a command of the bar, found by the button's name. Returns true when the command was
// handled here and false when it is not allowed now; names it does not know go on to
// PrzyciskZamkniecia.
bool TFmTRVPorownanieEDI::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  const std::pair<const char*, TSpeedButton*> akcje[] = {
      {"Wybor", SbWybor},
      {"Przywroc", SbPrzywroc},
      {"KartaNowy", SbKartaNowy},
      {"UsunPowiazanie", SbUsunPowiazanie},
      {"Automat", SbAutomat},
      {"PrzywrocWszystkie", SbPrzywrocWszystkie},
      {"NoweWszystkie", SbNoweWszystkie},
      {"UsunWszystkie", SbUsunWszystkie},
  };
  for (const auto& [nazwa, sb] : akcje)
    if (przycisk->HasName(nazwa)) {
      if (!dozwolony) return false;
      // The command goes through the panel's button, so the key and the mouse lead to the same
      // action.
      KliknijPrzycisk(sb);
      return true;
    }
  if (przycisk->HasName("Szukaj")) {
    if (!dozwolony) return false;
    przycisk->DoPopupMenu(PopMenSzukaj);
    return true;
  }
  if (przycisk->HasName("SzukajWgNazwy")) {
    if (!dozwolony) return false;
    // The dialog fills the pattern and the three options, which stay in the form for the next
    // steps. Accepting searches from the first line; giving up also ends any search that was
    // active.
    if (PodajWzorzecSzukaniaEDI(SzukanyTekst, OdPoczatku, WPliku, WBazie)) {
      TrybSzukania = tsNazwa;
      SzukajWgNazwy(0);
    } else {
      TrybSzukania = tsBrak;
    }
    UstawStan();
    return true;
  }
  if (przycisk->HasName("Nastepny") || przycisk->HasName("Poprzedni")) {
    if (!dozwolony) return false;
    const bool wstecz = przycisk->HasName("Poprzedni");
    // The button for going back is hidden, so the visible one for going forward shows the press in
    // its place.
    if (wstecz && TrybSzukania != tsBrak)
      if (TMStatusButton* nastepny = StatBar->FindButton("Nastepny")) nastepny->DoPressEmulation();
    const int kierunek = wstecz ? -1 : 1;
    switch (TrybSzukania) {
      case tsBrakPowiazania: SzukajBrakuPowiazania(kierunek); break;
      case tsTowarUsuniety: SzukajTowaruUsunietego(kierunek); break;
      case tsRozneStawki: SzukajRoznejStawki(kierunek); break;
      case tsNazwa: SzukajWgNazwy(kierunek); break;
      case tsBrak: break;
    }
    UstawStan();
    return true;
  }
  if (przycisk->HasName("Wszystkie")) {
    if (!dozwolony) return false;
    ZaznaczWszystkie();
    return true;
  }
  if (przycisk->HasName("Zaden")) {
    if (!dozwolony) return false;
    OdznaczWszystkie();
    return true;
  }
  // What is left are the closing buttons.
  return PrzyciskZamkniecia(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- choice

void TFmTRVPorownanieEDI::PoZmianieWyboru() {
  // Common end of every change to many lines: the count, the column with the marks and the button
  // states. Only column 0 is redrawn, since the other columns do not depend on the choice.
  PanWybranych->SetCaption(IntToStr(Wybrane->GetCount()));
  GrLinie->InvalidateColEx(0);
  UstawStan();
}

void TFmTRVPorownanieEDI::ZaznaczWszystkie() {
  // Adds to the present choice; lines that may not be chosen are passed over.
  for (int i = 0; i < IloscLinii(); ++i)
    if (CzyMoznaWybrac(i)) Wybrane->Add(i);
  PoZmianieWyboru();
}

void TFmTRVPorownanieEDI::OdznaczWszystkie() {
  Wybrane->Clear();
  PoZmianieWyboru();
}

void TFmTRVPorownanieEDI::OdwrocZaznaczenie() {
  // The lines chosen afterwards, in one pass: a line that may be chosen
  // turns over, one that may not is left out.
  std::vector<int> linie, wybrane;
  for (int i = 0; i < IloscLinii(); ++i) {
    linie.push_back(i);
    if (CzyMoznaWybrac(i) && !Wybrane->Contains(i)) wybrane.push_back(i);
  }
  // Every line is taken out before the new ones go in, so the result is exactly the list built
  // above.
  Wybrane->RemoveMany(std::move(linie));
  Wybrane->AddMany(std::move(wybrane));
  PoZmianieWyboru();
}

void TFmTRVPorownanieEDI::GrLinieKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  // Combinations with Ctrl or Alt are left to others; the command bar has its own keys with Ctrl.
  if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
  const bool shift = Shift.Contains(ssShift);
  if ((Key == VK_ADD || Key == VK_SUBTRACT) && shift) {
    Key == VK_ADD ? ZaznaczWszystkie() : OdznaczWszystkie();
    // Zeroing the key marks it as used, so that it is not handled a second time.
    Key = 0;
  } else if ((Key == VK_ADD || Key == VK_SUBTRACT) && !shift) {
    const int linia = BiezacaLinia();
    if (linia >= 0 && CzyMoznaWybrac(linia)) {
      // The casts give both branches the same type, as the conditional expression requires.
      Key == VK_ADD ? (void)Wybrane->Add(linia) : (void)Wybrane->Remove(linia);
      // A single line changes, so one cell is redrawn instead of the whole column that
      // PoZmianieWyboru renews.
      GrLinie->InvalidateCellEx(0, linia);
      PanWybranych->SetCaption(IntToStr(Wybrane->GetCount()));
      UstawStan();
    }
    // Moves down even when the line could not be chosen, so holding the key runs through the list.
    if (linia >= 0) GrLinie->SetSelRow(linia + 1);
    Key = 0;
  } else if (Key == VK_MULTIPLY && !shift) {
    OdwrocZaznaczenie();
    Key = 0;
  }
}

// ---------------------------------------------------------------- search

void TFmTRVPorownanieEDI::SzukajWZbiorze(const TVelSetOfIntegers& zbior, int kierunek, const char* komunikat) {
  const int ile = IloscLinii();
  // Nothing to find: the user is told and the search mode ends, which turns the next and previous
  // commands off at the coming UstawStan.
  if (ile == 0 || zbior.GetIsEmpty()) {
    Application->MessageBox(komunikat, "Brak pasujących pozycji", MB_OK | MB_ICONINFORMATION);
    TrybSzukania = tsBrak;
    return;
  }
  // Brings the selected row into the range of lines, so a missing selection counts as the first
  // line.
  int biezacy = GrLinie->GetSelRow();
  if (biezacy < 0) biezacy = 0;
  if (biezacy > ile - 1) biezacy = ile - 1;
  // The starting value is also the wrap-around and relies on the set giving its values in
  // ascending order. For 2, 5 and 9 with row 5 selected, forward goes to 9 and from there to 2;
  // backward goes to 2 and from there to 9. Direction 0 takes the first, 2.
  int cel = zbior.GetValues(0);
  if (kierunek > 0) {
    for (int k = 0; k < zbior.GetCount(); ++k)
      if (zbior.GetValues(k) > biezacy) {
        cel = zbior.GetValues(k);
        break;
      }
  } else if (kierunek < 0) {
    cel = zbior.GetValues(zbior.GetCount() - 1);
    for (int k = zbior.GetCount() - 1; k >= 0; --k)
      if (zbior.GetValues(k) < biezacy) {
        cel = zbior.GetValues(k);
        break;
      }
  }
  GrLinie->SetSelRow(cel);
}

void TFmTRVPorownanieEDI::SzukajBrakuPowiazania(int kierunek) {
  SzukajWZbiorze(Niepowiazane, kierunek, kBrakPowiazania);
}

void TFmTRVPorownanieEDI::SzukajTowaruUsunietego(int kierunek) {
  SzukajWZbiorze(PowiazaneZUsunietymi, kierunek, kTowarUsuniety);
}

void TFmTRVPorownanieEDI::SzukajRoznejStawki(int kierunek) { SzukajWZbiorze(InneStawki, kierunek, kRozneStawki); }

// Direction 0 looks through the lines from first to last. Forward and backward start beside the
// current row and go round the whole list, with the current row tested last.
void TFmTRVPorownanieEDI::SzukajWgNazwy(int kierunek) {
  const int ostatni = IloscLinii() - 1;
  if (ostatni < 0) {
    Application->MessageBox(kNazwa, "Brak pasujących pozycji", MB_OK | MB_ICONINFORMATION);
    TrybSzukania = tsBrak;
    return;
  }
  int biezacy = GrLinie->GetSelRow();
  if (biezacy > ostatni) biezacy = ostatni;
  if (biezacy < 0) biezacy = 0;
  int start, stop;
  // With 5 lines and row 3 selected, forward visits 4, 0, 1, 2, 3; backward from row 0 visits 4,
  // 3, 2, 1, 0.
  if (kierunek > 0) {
    start = biezacy + 1 > ostatni ? 0 : biezacy + 1;
    stop = biezacy;
  } else if (kierunek < 0) {
    start = biezacy - 1 < 0 ? ostatni : biezacy - 1;
    stop = biezacy;
  } else {
    start = 0;
    stop = ostatni;
  }
  const int krok = kierunek < 0 ? -1 : 1;
  const AnsiString t = AnsiUpperCase(SzukanyTekst);
  // Ignores letter case. OdPoczatku asks for the pattern at the very beginning of the name,
  // otherwise it may stand anywhere in it.
  auto pasuje = [&](const AnsiString& nazwa) {
    const size_t p = AnsiUpperCase(Trim(nazwa)).find(t);
    return OdPoczatku ? p == 0 : p != AnsiString::npos;
  };
  TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
  for (int wiersz = start;;) {
    bool znaleziony = false;
    if (WPliku) {
      Linie->SetPosition(wiersz);
      znaleziony = pasuje(Linie->FieldByName("Nazwa")->GetAsString());
    }
    const int towId = TowarLinii(wiersz);
    // The name in the database is tried only when the one in the file did not match and the line
    // is linked. The lock lasts for this block, so it is gone before the grid's selection moves.
    if (!znaleziony && WBazie && towId >= 0) {
      TTRVBlokadaTowaru blokada(bufor, towId);
      znaleziony = pasuje(bufor->FieldByName("Nazwa")->GetAsString());
    }
    if (znaleziony) {
      GrLinie->SetSelRow(wiersz);
      return;
    }
    // Tested before the step, so the stop row itself is still examined and a list with one line
    // ends after a single pass.
    if (wiersz == stop) break;
    wiersz += krok;
    if (wiersz > ostatni) wiersz = 0;
    if (wiersz < 0) wiersz = ostatni;
  }
  Application->MessageBox(kNazwa, "Brak pasujących pozycji", MB_OK | MB_ICONINFORMATION);
  TrybSzukania = tsBrak;
}

void TFmTRVPorownanieEDI::MISzukajBrakPowiazaniaClick(TObject*) {
  // The mode is set before the search, because a search that finds nothing sets it back to tsBrak;
  // setting it afterwards would undo that.
  TrybSzukania = tsBrakPowiazania;
  SzukajBrakuPowiazania(0);
  UstawStan();
}

void TFmTRVPorownanieEDI::MISzukajTowarUsunietyClick(TObject*) {
  TrybSzukania = tsTowarUsuniety;
  SzukajTowaruUsunietego(0);
  UstawStan();
}

void TFmTRVPorownanieEDI::MISzukajRozneStawkiClick(TObject*) {
  TrybSzukania = tsRozneStawki;
  SzukajRoznejStawki(0);
  // Comes last, so the buttons follow the mode as the search left it.
  UstawStan();
}
