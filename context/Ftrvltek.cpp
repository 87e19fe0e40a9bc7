/*
 * Runs a modal editor over a sorted private copy of the caller's texts. The grid holds no text
 * itself: its handlers read Teksty by row, and while editing is allowed one extra row past the
 * last text takes new entries. Accepting or deleting a text sets Zmieniono and resizes the grid,
 * and that flag decides what the closing buttons ask and answer. EdytujListeTekstow writes the
 * copy back to the caller's list only after mrOk, so any other way out leaves that list as it was.
 */
#include "context/Ftrvltek.h"

#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvform.h"
#include "vcl/ui/Forms.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>

TFmTRVKonfiguracjaListyTekstow::TFmTRVKonfiguracjaListyTekstow(TComponent* owner, const TStringList* teksty,
                                                               TTRVSprawdzUsuniecie sprawdz, bool edycja)
    : TFmTRVWDDlgBase(owner), Teksty(std::make_unique<TStringList>()), SprawdzUsuniecie(std::move(sprawdz)),
      Edycja(edycja) {
  SetName("FmTRVKonfiguracjaListyTekstow");
  SetCaption("Konfiguracja listy tekstów");
  SetBorderIcons({biSystemMenu});
  SetClientWidth(360);
  SetClientHeight(300);
  // A null list gives an empty dialog.
  if (teksty) Teksty->Assign(teksty);
  Teksty->Sort();

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  const TTRVPrzyciskPaska opisy[] = {{"OK", "Zapisz", ShortCut(VK_F2, {})},
                                     {"Dodaj", "Dodaj", ShortCut(VK_INSERT, {})},
                                     {"Usun", "Usuń", ShortCut(VK_DELETE, {})},
                                     {"Anuluj", "Anuluj", ShortCut(VK_ESCAPE, {})}};
  DodajPrzyciskiPaska(przyciski, opisy);
  przyciski->EndUpdate();

  Header = NowaKontrolka<TMHeader>(this, this, "Header");
  Header->SetAlign(alTop);
  TMSection* s = Header->GetSections()->Add();
  s->SetName("Tekst");
  s->SetTitle("Tekst");
  s->SetAlignment(maLeftTop);
  s->SetTitleAlignment(maCenter);
  s->SetAllowClick(false);
  s->SetSize(340);

  GrTeksty = NowaKontrolka<TMTextGrid>(this, this, "GrTeksty");
  GrTeksty->SetAlign(alClient);
  GrTeksty->SetHeader(Header);
  GrTeksty->SetStyle(mgsRowSelect);
  GrTeksty->SetTabStop(true);
  // The add row is tested first because its index equals the text count and has no entry in
  // Teksty.
  GrTeksty->OnGetText = [this](TMCustomGrid*, int, int r, AnsiString& t) {
    if (CzyWierszDodawania(r))
      t = "<dodaj>";
    else if (r >= 0 && r < Teksty->GetCount())
      t = Teksty->GetStrings(r);
  };
  GrTeksty->OnGetEditText = [this](TMCustomGrid*, int, int r, AnsiString& t) {
    if (CzyWierszDodawania(r))
      t.clear();
    else if (r >= 0 && r < Teksty->GetCount())
      t = Teksty->GetStrings(r);
  };
  // Only the add row can be typed in. Existing texts are static: to change one, delete it and add
  // another.
  GrTeksty->OnGetEditStyle = [this](TMCustomGrid*, int, int r, TMEditStyle& styl, bool& edycja) {
    const bool dodawanie = CzyWierszDodawania(r);
    styl = dodawanie ? mesEdit : mesStatic;
    edycja = dodawanie;
  };
  GrTeksty->OnGetAlignment = [this](TMCustomGrid*, int, int r, TMAlignment& al) {
    al = CzyWierszDodawania(r) ? maCenter : maLeftTop;
  };
  GrTeksty->OnGetColors = [this](TMCustomGrid*, int, int r, TColor&, TColor& tekst, bool podswietlony) {
    if (Edycja && CzyWierszDodawania(r)) tekst = podswietlony ? TColor(0x00FF00) : TColor(0x008000);
  };
  GrTeksty->OnAcceptText = [this](TMCustomGrid*, int, int r, const AnsiString wartosc, int) {
    GrTekstyAcceptText(r, wartosc);
  };
  // Moving to another row refreshes the state, because the delete button depends on the selected
  // row.
  GrTeksty->OnSelectCell = [this](TObject*) { UstawStan(); };
  UstawWiersze();
}

// A queued selection may still hold a weak reference to this flag.
TFmTRVKonfiguracjaListyTekstow::~TFmTRVKonfiguracjaListyTekstow() { *zywy_ = false; }

bool TFmTRVKonfiguracjaListyTekstow::CzyWierszDodawania(int wiersz) const {
  // With 3 texts at rows 0..2 the add row is 3; in read-only mode no row qualifies.
  return Edycja && wiersz == Teksty->GetCount();
}

void TFmTRVKonfiguracjaListyTekstow::UstawTytulKolumny(const AnsiString& tytul) {
  TytulKolumny = tytul;
  if (TMSection* s = Header->GetSections()->Find("Tekst")) s->SetTitle(tytul);
}

void TFmTRVKonfiguracjaListyTekstow::UstawWiersze() {
  GrTeksty->SetMode(Edycja ? mgmPreferEdit : mgmNormal);
  // Must be called after every change of Teksty, or the row count and the add row's place no
  // longer match the list.
  GrTeksty->SetRows(Teksty->GetCount() + (Edycja ? 1 : 0));
  GrTeksty->InvalidateColEx(0);
}

void TFmTRVKonfiguracjaListyTekstow::ZaznaczWiersz(int wiersz) {
  const int wiersze = GrTeksty->GetRows();
  if (wiersze <= 0) return;
  GrTeksty->SetSelRow(std::clamp(wiersz, 0, wiersze - 1));
}

void TFmTRVKonfiguracjaListyTekstow::GrTekstyAcceptText(int wiersz, const AnsiString& tekst) {
  if (!Edycja || !CzyWierszDodawania(wiersz)) return;
  AnsiString t = Trim(tekst);
  if (t.empty()) return;
  // ZapiszListe joins the texts with ";", so one kept inside a text would split it in two on the
  // next load: "a;b" is taken as "ab".
  t.erase(std::remove(t.begin(), t.end(), ';'), t.end());
  Teksty->Add(t);
  Zmieniono = true;
  UstawWiersze();
  UstawStan();
  // The new add row, once the grid has finished with the accepted text.
  std::weak_ptr<bool> zywy = zywy_;
  // Queued on the application object, which outlives the dialog, so the call may arrive after the
  // dialog has gone; the flag is checked before this is touched. If the text was accepted at row
  // 3, the new add row is 4.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [this, zywy, wiersz] {
        if (auto z = zywy.lock(); z && *z) Application->Guard(this, [this, wiersz] { ZaznaczWiersz(wiersz + 1); });
      },
      Qt::QueuedConnection);
}

void TFmTRVKonfiguracjaListyTekstow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* ok = pasek->FindButton("OK")) ok->SetEnabled(Edycja);
  if (TMStatusButton* usun = pasek->FindButton("Usun")) {
    const int wiersz = GrTeksty->GetSelRow();
    // The add row passes the first test but not the second, so it cannot be deleted.
    usun->SetEnabled(Edycja && wiersz >= 0 && wiersz < Teksty->GetCount());
  }
  if (TMStatusButton* dodaj = pasek->FindButton("Dodaj")) dodaj->SetEnabled(Edycja);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVKonfiguracjaListyTekstow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                     bool dozwolony) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony || !Edycja) return false;
    // Comes before the test of Zmieniono because text still in the grid's editor may be accepted
    // here and set the flag.
    ZatwierdzKontrolki();
    if (!Zmieniono) {
      // With nothing changed the dialog closes as cancelled, so the caller sees false and does not
      // save.
      SetModalResult(mrCancel);
    } else if (Application->MessageBox("Czy na pewno zapisać ?", "UWAGA: zmiana tekstów",
                                       MB_YESNO | MB_ICONQUESTION) == IDYES) {
      SetModalResult(mrOk);
    }
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    if (!Zmieniono || Application->MessageBox("Czy na pewno anulować wprowadzone zmiany?", "UWAGA: zmiana tekstów",
                                              MB_YESNO | MB_ICONQUESTION) == IDYES)
      SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("Dodaj")) {
    if (!dozwolony || !Edycja) return false;
    // While editing is allowed the last row is the add row; its editor opens at once.
    GrTeksty->SetSelRow(GrTeksty->GetRows() - 1);
    GrTeksty->SetEditorMode(true);
    return true;
  }
  if (przycisk->HasName("Usun")) {
    // Delete belongs to an open in-place editor.
    if (!dozwolony || !Edycja || GrTeksty->GetEditorMode()) return false;
    const int wiersz = GrTeksty->GetSelRow();
    if (wiersz < 0 || wiersz >= Teksty->GetCount()) return true;
    const AnsiString tekst = Teksty->GetStrings(wiersz);
    if (Application->MessageBox("Czy na pewno usunąć : " + tekst + "?", "Usuwanie pozycji",
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
      return true;
    AnsiString komunikat;
    // The caller's check runs only after the user has agreed, so a costly lookup is not made for a
    // refused deletion. True means the text must stay, and komunikat says why.
    if (SprawdzUsuniecie && SprawdzUsuniecie(tekst, komunikat)) {
      Application->MessageBox(komunikat, "Usuwanie pozycji", MB_OK | MB_ICONWARNING);
      return true;
    }
    Teksty->Delete(wiersz);
    Zmieniono = true;
    UstawWiersze();
    UstawStan();
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVKonfiguracjaListyTekstow::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrTeksty) {
    // Enter finishes the cell's editing and keeps the focus in the grid instead of passing on to
    // the next control.
    GrTeksty->HideEditorGoForward();
    przejdzDalej = false;
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

bool EdytujListeTekstow(TStringList* lista, const AnsiString& tytul, const AnsiString& tytulKolumny,
                        TTRVSprawdzUsuniecie sprawdz, bool edycja) {
  // lista must not be null: it is filled again after OK.
  auto okno = std::make_unique<TFmTRVKonfiguracjaListyTekstow>(nullptr, lista, std::move(sprawdz), edycja);
  if (!tytul.empty()) okno->SetCaption(tytul);
  if (!tytulKolumny.empty()) okno->UstawTytulKolumny(tytulKolumny);
  const AnsiString klucz = "Formularze\\ListaTekstow";
  okno->WczytajUstawieniaOkna(klucz, nullptr);
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  // The placement is saved after cancelling too.
  okno->ZapiszUstawieniaOkna(klucz, nullptr);
  if (ok) {
    lista->Clear();
    lista->Assign(okno->Teksty.get());
    lista->Sort();
  }
  return ok;
}
